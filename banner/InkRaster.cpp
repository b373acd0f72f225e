#include "InkRaster.h"

#include <algorithm>

#include "GlyphSource.h"

namespace kkuuk {

InkRaster::InkRaster(long long left, long long top, int width, int height)
    : left_(left),
      top_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_(static_cast<std::size_t>(width_) / 8 + 2),
      bits_(stride_ * static_cast<std::size_t>(height_), 0) {}

void InkRaster::SetInk(int y, long long column) {
    MutableRow(y)[column >> 3] |= static_cast<std::uint8_t>(0x80 >> (column & 7));
}

void InkRaster::Draw(const Glyph& glyph, long long penX, long long baseline) {
    const long long first = penX + glyph.left - left_;  // the raster column of the bitmap's first
    if (first >= width_ || first + glyph.width <= 0) {
        return;
    }
    const bool whollyInside = first >= 0 && first + glyph.width <= width_;
    const int pitch = glyph.Pitch();
    for (int row = 0; row < glyph.rows; ++row) {
        const long long y = baseline - glyph.top + row - top_;
        if (y < 0 || y >= height_) {
            continue;
        }
        const std::uint8_t* source = glyph.bits.data() + static_cast<std::size_t>(row) * pitch;
        if (whollyInside) {
            // The pad bits past a glyph row are paper, so whole shifted bytes can be ORed in.
            std::uint8_t* target = MutableRow(static_cast<int>(y)) + (first >> 3);
            const int shift = static_cast<int>(first & 7);
            for (int i = 0; i < pitch; ++i) {
                target[i] |= static_cast<std::uint8_t>(source[i] >> shift);
                target[i + 1] |= static_cast<std::uint8_t>(source[i] << (8 - shift));
            }
            continue;
        }
        for (int column = 0; column < glyph.width; ++column) {
            const long long x = first + column;
            if (x >= 0 && x < width_ && ((source[column >> 3] >> (7 - (column & 7))) & 1)) {
                SetInk(static_cast<int>(y), x);
            }
        }
    }
}

void InkRaster::Clear(long long left, long long top, long long right, long long bottom) {
    left = std::max(left - left_, 0LL);
    right = std::min(right - left_, static_cast<long long>(width_));
    top = std::max(top - top_, 0LL);
    bottom = std::min(bottom - top_, static_cast<long long>(height_));
    for (long long y = top; y < bottom; ++y) {
        std::uint8_t* bits = MutableRow(static_cast<int>(y));
        for (long long x = left; x < right; ++x) {
            bits[x >> 3] &= static_cast<std::uint8_t>(~(0x80 >> (x & 7)));
        }
    }
}

}  // namespace kkuuk
