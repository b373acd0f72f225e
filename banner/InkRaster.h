#pragma once

#include <cstdint>
#include <memory>

namespace kkuuk {

struct Glyph;

// The ink of a rectangle of a surface, one bit a pixel, eight columns a byte with the leftmost
// in the high bit: a whole row of a banner fits in a few hundred bytes and is read back eight
// pixels at a time. Everything starts as paper; the bytes are whitened only as far as ink or a
// reader reaches, so a short text does not pay for the width of the surface.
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
        return (column >> 3) < whiteBytes_ &&
               ((Row(static_cast<int>(y - top_))[column >> 3] >> (7 - (column & 7))) & 1);
    }

    // Makes the bits of columns left … left + columns - 1 of every row readable through Row.
    void Whiten(long long columns);

    // Inks glyph's pixels with its pen at (penX, baseline); what falls outside is lost.
    void Draw(const Glyph& glyph, long long penX, long long baseline);

    // Turns the pixels of columns [left, right) and rows [top, bottom) back to paper.
    void Clear(long long left, long long top, long long right, long long bottom);

    // The bits of row top + y, from column left on.
    const std::uint8_t* Row(int y) const {
        return bits_.get() + static_cast<std::size_t>(y) * stride_;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::uint8_t* MutableRow(int y) { return bits_.get() + static_cast<std::size_t>(y) * stride_; }
    void WhitenBytes(std::size_t bytes) {
        if (bytes > whiteBytes_) {
            WhitenMore(bytes);
        }
    }
    void WhitenMore(std::size_t bytes);
    void SetInk(int y, long long column);

    long long left_;
    long long top_;
    int width_;
    int height_;
    std::size_t stride_;  // spare bytes at the end of a row take the spill of a shifted glyph
    std::unique_ptr<std::uint8_t[]> bits_;
    std::size_t whiteBytes_ = 0;  // the bytes at the start of every row that hold ink or paper
};

}  // namespace kkuuk
