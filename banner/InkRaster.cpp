#include "InkRaster.h"

#include <algorithm>

#include "Glyph.h"

namespace kkuuk {

InkRaster::InkRaster(long long left, long long top, int width, int height)
    : left_(left),
      top_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_(static_cast<std::size_t>(width_) / 64 + 2),
      words_(stride_ * static_cast<std::size_t>(height_)) {}

void InkRaster::WhitenMore(std::size_t words) {
    // Whitening goes ahead of the ink in steps, so that a row of glyphs takes few of them.
    constexpr std::size_t kStep = 8;
    words = std::min(std::max(words, whiteWords_ + kStep), stride_);
    // Held in locals: through the words written the compiler would read the fields again.
    std::uint64_t* row = words_.data() + whiteWords_;
    const std::size_t stride = stride_;
    const std::size_t count = words - whiteWords_;
    const int rows = height_;
    if (count == kStep) {
        // The usual step, of a size the compiler knows: a few stores a row rather than a call.
        for (int y = 0; y < rows; ++y, row += stride) {
            std::fill_n(row, kStep, 0);
        }
    } else {
        for (int y = 0; y < rows; ++y, row += stride) {
            std::fill_n(row, count, 0);
        }
    }
    whiteWords_ = words;
}

void InkRaster::Whiten(long long columns) {
    WhitenWords(static_cast<std::size_t>(std::clamp<long long>(columns, 0, width_) + 63) / 64);
}

void InkRaster::SetInk(int y, long long column) {
    MutableRow(y)[column >> 6] |= std::uint64_t{1} << (63 - (column & 63));
}

// A glyph that reaches past an edge of the raster, or is too wide for a word a row.
void InkRaster::DrawClipped(const Glyph& glyph, long long first, long long firstRow) {
    const long long end = first + glyph.width;
    if (glyph.width <= 0 || first >= width_ || end <= 0) {
        return;
    }
    const int rowBegin = static_cast<int>(std::clamp<long long>(-firstRow, 0, glyph.rows));
    const int rowEnd = static_cast<int>(std::clamp<long long>(height_ - firstRow, 0, glyph.rows));
    // A glyph row reaches into the word after the one it starts in.
    WhitenWords(static_cast<std::size_t>(std::min<long long>(end, width_)) / 64 + 2);
    if (rowBegin >= rowEnd) {
        return;
    }
    if (first >= 0 && end <= width_ && glyph.words.size() == static_cast<std::size_t>(glyph.rows)) {
        std::uint64_t* target = MutableRow(static_cast<int>(firstRow + rowBegin)) + (first >> 6);
        const auto shift = static_cast<int>(first & 63);
        const std::uint64_t* source = glyph.words.data() + rowBegin;
        OrShifted<false>(target, stride_, source, rowEnd - rowBegin, shift);
        if (shift + glyph.width > 64) {
            OrShifted<true>(target + 1, stride_, source, rowEnd - rowBegin, 64 - shift);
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
        std::uint64_t* words = MutableRow(static_cast<int>(y));
        for (long long x = left; x < right; ++x) {
            words[x >> 6] &= ~(std::uint64_t{1} << (63 - (x & 63)));
        }
    }
}

}  // namespace kkuuk
