#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

#include "messages/Translation.h"

namespace kkuuk {

// A banner larger than the sizes of this platform hold (32 bits in WebAssembly), refused with
// the size it would have had rather than made from a size that wrapped.
class BannerTooLong : public std::length_error {
public:
    explicit BannerTooLong(unsigned long long bytes)
        : std::length_error(Translate(
              "The banner is too long: it would have %s bytes, more than this program can hold",
              {std::to_string(bytes)})),
          bytes_(bytes) {}

    // The bytes it would have had; the largest unsigned long long where even that wraps.
    unsigned long long Bytes() const { return bytes_; }

private:
    unsigned long long bytes_;
};

// The largest size of one piece of memory here: a pointer difference across it must hold too.
inline constexpr unsigned long long kLargestSize =
    static_cast<unsigned long long>(std::numeric_limits<std::ptrdiff_t>::max());

// count × each + extra, checked against largest; throws BannerTooLong past it.
inline std::size_t CheckedSize(unsigned long long count, unsigned long long each,
                               unsigned long long extra = 0,
                               unsigned long long largest = kLargestSize) {
    unsigned long long size = 0;
    if (__builtin_mul_overflow(count, each, &size) || __builtin_add_overflow(size, extra, &size)) {
        throw BannerTooLong(std::numeric_limits<unsigned long long>::max());
    }
    if (size > largest) {
        throw BannerTooLong(size);
    }
    return static_cast<std::size_t>(size);
}

}  // namespace kkuuk
