#include "InkRaster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Glyph.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace kkuuk {
namespace {

// The raster is whitened only where it is used, so it starts uninitialised. Emscripten's libc++
// lacks make_unique_for_overwrite; its definition stands in, since zeroing the raster there took
// a quarter of a short banner's time.
std::unique_ptr<std::uint8_t[]> RasterBytes(std::size_t size) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<std::uint8_t[]>(size);
#else
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]);
#endif
}

}  // namespace

InkRaster::InkRaster(long long left, long long top, int width, int height)
    : left_(left),
      top_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_(8 * (static_cast<std::size_t>(width_) / 64 + 2)),
      bits_(RasterBytes(stride_ * static_cast<std::size_t>(height_))) {}

void InkRaster::WhitenMore(std::size_t bytes) {
    // Whitening goes ahead of the ink in steps, so that a row of glyphs takes few of them.
    constexpr std::size_t kStep = 64;
    bytes = std::min(std::max(bytes, whiteBytes_ + kStep), stride_);
    // Held in locals: through the bytes written the compiler would read the fields again.
    std::uint8_t* row = bits_.get() + whiteBytes_;
    const std::size_t stride = stride_;
    const int rows = height_;
    if (bytes - whiteBytes_ == kStep) {
        // The usual step, of a size the compiler knows: a few stores a row rather than a call.
        for (int y = 0; y < rows; ++y, row += stride) {
            std::memset(row, 0, kStep);
        }
    } else {
        for (int y = 0; y < rows; ++y, row += stride) {
            std::memset(row, 0, bytes - whiteBytes_);
        }
    }
    whiteBytes_ = bytes;
}

void InkRaster::Whiten(long long columns) {
    WhitenBytes(static_cast<std::size_t>(std::clamp<long long>(columns, 0, width_) + 7) / 8);
}

namespace {

// A glyph row of up to seven bytes is shifted into place in one 64-bit word and ORed in with
// one load and one store; byte by byte, each byte would wait for the store of the one before.
constexpr int kWordGlyphPitch = 7;

// Eight bytes as one word, the first byte high.
std::uint64_t SwapToBigEndian(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) {
        return word;
    }
#if defined(_MSC_VER)
    return _byteswap_uint64(word);
#elif defined(__wasm_simd128__)
    // WebAssembly has no byte swap: its compiler would build one of a dozen shifts and masks.
    const v128_t swapped = wasm_i8x16_swizzle(
        wasm_i64x2_splat(static_cast<std::int64_t>(word)),
        wasm_i8x16_const(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8));
    return static_cast<std::uint64_t>(wasm_i64x2_extract_lane(swapped, 0));
#else
    return __builtin_bswap64(word);
#endif
}

void OrAt(std::uint8_t* word, std::uint64_t bits) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, word, sizeof bytes);
    bytes |= SwapToBigEndian(bits);
    std::memcpy(word, &bytes, sizeof bytes);
}

// A glyph row of up to seven bytes is shifted into place as one 64-bit word and ORed into the
// two aligned words of the row it spans. Aligned, the next glyph's read of a word finds this
// one's write whole; at any other offset it would wait for the write to reach the cache. What
// the loop reads is held in locals: through the raster's bytes the compiler would otherwise read
// the glyph's fields again after every store.
template <bool kSpills>
void OrGlyphRows(std::uint8_t* target, std::size_t stride, int shift, const std::uint64_t* source,
                 int rows) {
    for (int row = 0; row < rows; ++row, target += stride) {
        const std::uint64_t word = source[row];
        OrAt(target, word >> shift);
        if constexpr (kSpills) {
            OrAt(target + 8, word << (64 - shift));
        }
    }
}

}  // namespace

void InkRaster::SetInk(int y, long long column) {
    MutableRow(y)[column >> 3] |= static_cast<std::uint8_t>(0x80 >> (column & 7));
}

void InkRaster::Draw(const Glyph& glyph, long long penX, long long baseline) {
    const long long first = penX + glyph.left - left_;  // the raster column of the bitmap's first
    if (glyph.width <= 0 || first >= width_ || first + glyph.width <= 0) {
        return;
    }
    const int pitch = glyph.Pitch();
    const bool byWords = glyph.words.size() == static_cast<std::size_t>(glyph.rows) &&
                         pitch <= kWordGlyphPitch && first >= 0 && first + glyph.width <= width_;
    const long long firstRow = baseline - glyph.top - top_;  // the raster row of the bitmap's first
    const int rowBegin = static_cast<int>(std::clamp<long long>(-firstRow, 0, glyph.rows));
    const int rowEnd = static_cast<int>(std::clamp<long long>(height_ - firstRow, 0, glyph.rows));
    // A glyph row reaches into the aligned word after the one it starts in.
    WhitenBytes(
        8 * (static_cast<std::size_t>(std::min<long long>(first + glyph.width, width_)) / 64 + 2));
    if (byWords && rowBegin < rowEnd) {
        std::uint8_t* target = MutableRow(static_cast<int>(firstRow + rowBegin)) + 8 * (first >> 6);
        const auto shift = static_cast<int>(first & 63);
        const std::uint64_t* source = glyph.words.data() + rowBegin;
        if (shift + glyph.width > 64) {
            OrGlyphRows<true>(target, stride_, shift, source, rowEnd - rowBegin);
        } else {
            OrGlyphRows<false>(target, stride_, shift, source, rowEnd - rowBegin);
        }
        return;
    }
    for (int row = rowBegin; row < rowEnd; ++row) {
        const int y = static_cast<int>(firstRow + row);
        const std::uint8_t* ink = glyph.ink.data() + static_cast<std::size_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column) {
            const long long x = first + column;
            if (x >= 0 && x < width_ && ink[column]) {
                SetInk(y, x);
            }
        }
    }
}

void InkRaster::Clear(long long left, long long top, long long right, long long bottom) {
    left = std::max(left - left_, 0LL);
    right = std::min(right - left_, static_cast<long long>(width_));
    top = std::max(top - top_, 0LL);
    bottom = std::min(bottom - top_, static_cast<long long>(height_));
    Whiten(right);
    for (long long y = top; y < bottom; ++y) {
        std::uint8_t* bits = MutableRow(static_cast<int>(y));
        for (long long x = left; x < right; ++x) {
            bits[x >> 3] &= static_cast<std::uint8_t>(~(0x80 >> (x & 7)));
        }
    }
}

}  // namespace kkuuk
