#pragma once

#include <cstddef>
#include <cstdint>

#include "UninitialisedBuffer.h"

namespace kkuuk {

struct Glyph;

// The ink of a rectangle of a surface, one bit a pixel, 64 columns a word with the leftmost in
// the high bit: a whole row of a banner fits in a few hundred bytes, a glyph's row is ORed in
// as a shifted word, and the row is read back eight pixels at a time. Everything starts as
// paper; the words are whitened only as far as ink or a reader reaches, so a short text does
// not pay for the width of the surface.
class InkRaster {
public:
    // Columns left … left + width - 1 and rows top … top + height - 1 of the surface.
    InkRaster(long long left, long long top, int width, int height);

    bool Contains(long long x, long long y) const {
        return x >= left_ && y >= top_ && x - left_ < width_ && y - top_ < height_;
    }
    // Only for a point the raster contains.
    bool IsInk(long long x, long long y) const {
        const auto column = static_cast<std::size_t>(x - left_);
        return (column >> 6) < whiteWords_ &&
               ((Row(static_cast<int>(y - top_))[column >> 6] >> (63 - (column & 63))) & 1);
    }

    // Makes the bits of columns left … left + columns - 1 of every row readable through Row.
    void Whiten(long long columns);

    // Inks glyph's pixels with its pen at (penX, baseline); what falls outside is lost.
    void Draw(const Glyph& glyph, long long penX, long long baseline);

    // Turns the pixels of columns [left, right) and rows [top, bottom) back to paper.
    void Clear(long long left, long long top, long long right, long long bottom);

    // The bits of row top + y, from column left on.
    const std::uint64_t* Row(int y) const {
        return words_.data() + static_cast<std::size_t>(y) * stride_;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::uint64_t* MutableRow(int y) {
        return words_.data() + static_cast<std::size_t>(y) * stride_;
    }
    void WhitenWords(std::size_t words) {
        if (words > whiteWords_) {
            WhitenMore(words);
        }
    }
    void WhitenMore(std::size_t words);
    void SetInk(int y, long long column);

    long long left_;
    long long top_;
    int width_;
    int height_;
    std::size_t stride_;  // a spare word at the end of a row takes the spill of a shifted glyph
    UninitialisedBuffer<std::uint64_t> words_;
    std::size_t whiteWords_ = 0;  // the words at the start of every row that hold ink or paper
};

}  // namespace kkuuk
