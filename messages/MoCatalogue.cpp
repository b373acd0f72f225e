/*
 * Reads a compiled message catalogue into a map from each original message to its translation.
 * Words settles the byte order when it is made and checks the bounds of whatever it reads; the
 * constructor then walks the two string tables in step, and Find is a plain lookup. The map and
 * the results of Find are views into the caller's bytes, which must therefore outlive both.
 */
#include "MoCatalogue.h"

#include <cstdint>
#include <stdexcept>

namespace kkuuk {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;

class Words {
public:
    explicit Words(std::string_view bytes) : bytes_(bytes) {
        // The magic number tells the byte order: read as little-endian first, then as big-endian,
        // where swapped_ stays set for later reads.
        if (Read(0, false) == kMagic) {
            swapped_ = false;
        } else if (Read(0, true) == kMagic) {
            swapped_ = true;
        } else {
            throw std::runtime_error("not a message catalogue");
        }
    }

    std::uint32_t At(std::uint64_t offset) const { return Read(offset, swapped_); }

    // The string of a table entry: its length, then its offset.
    std::string_view String(std::uint64_t entry) const {
        const std::uint64_t length = At(entry);
        const std::uint64_t start = At(entry + 4);
        // The start is checked first so that the subtraction cannot wrap. Using >= leaves room for
        // the terminating NUL: in 100 bytes, a string at 90 may have length 9 but not 10.
        if (start > bytes_.size() || length >= bytes_.size() - start) {
            throw std::runtime_error("a message catalogue points past its end");
        }
        return bytes_.substr(start, length);
    }

private:
    std::uint32_t Read(std::uint64_t offset, bool swapped) const {
        if (offset > bytes_.size() || bytes_.size() - offset < 4) {
            throw std::runtime_error("a message catalogue is cut short");
        }
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(bytes_[offset + (swapped ? i : 3 - i)]);
            word = word << 8 | byte;
        }
        return word;
    }

    std::string_view bytes_;
    bool swapped_ = false;
};

}  // namespace

MoCatalogue::MoCatalogue(std::string_view bytes) {
    const Words words(bytes);
    const std::uint64_t count = words.At(8);
    const std::uint64_t originals = words.At(12);
    const std::uint64_t translations = words.At(16);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string_view original = words.String(originals + i * 8);
        // The entry with an empty original is the catalogue's header, not a message, so Find("")
        // gives nothing.
        if (!original.empty()) {
            translations_.emplace(original, words.String(translations + i * 8));
        }
    }
}

std::optional<std::string_view> MoCatalogue::Find(std::string_view message) const {
    const auto found = translations_.find(message);
    if (found == translations_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace kkuuk
