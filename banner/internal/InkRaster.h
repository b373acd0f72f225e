#pragma once

#include <cstddef>
#include <cstdint>

#include "Glyph.h"
#include "UninitialisedBuffer.h"

namespace kkuuk {

// The ink of a rectangle of a surface, one bit a pixel, 64 columns a word with the leftmost in
// the high bit: a whole row of a banner fits in a few hundred bytes, a glyph's row is ORed in
// as a shifted word, and the row is read back eight pixels at a time. Everything starts as
// paper; the words are whitened only as far as ink or a reader reaches, so a short text does
// not pay for the width of the surface.
class InkRaster {
public:
    // Columns left … left + width - 1 and rows top … top + height - 1 of the surface.
    InkRaster(long long left, long long top, int width, int height);

    // Only for a point inside the raster.
    bool IsInk(long long x, long long y) const {
        const auto column = static_cast<std::size_t>(x - left_);
        return (column >> 6) < whiteWords_ &&
               ((Row(static_cast<int>(y - top_))[column >> 6] >> (63 - (column & 63))) & 1);
    }

    // Makes the bits of columns left … left + columns - 1 of every row readable through Row.
    void Whiten(long long columns);

    // Inks glyph's pixels with its pen at (penX, baseline); what falls outside is lost.
    void Draw(const Glyph& glyph, long long penX, long long baseline) {
        const long long first = penX + glyph.left - left_;  // the raster column of its first
        const long long firstRow = baseline - glyph.top - top_;
        // Nearly every glyph lies wholly inside and is drawn here, where a text's thousands of
        // glyphs pay neither a call nor the clipping.
        if (first >= 0 && first + glyph.width <= width_ && firstRow >= 0 &&
            firstRow + glyph.rows <= height_ && glyph.width > 0 && glyph.HasWords()) {
            DrawInside(glyph, first, firstRow);
        } else {
            DrawClipped(glyph, first, firstRow);
        }
    }

    // A glyph to draw with its pen at (penX, the baseline of its run).
    struct PlacedGlyph {
        const Glyph* glyph;
        long long penX;
    };
    // Draws each of count glyphs as Draw would; quickest when their pens rise.
    void DrawRun(const PlacedGlyph* glyphs, std::size_t count, long long baseline);
    // The most rows DrawRun holds in registers.
    static constexpr int kHeldRows = 14;

    // Turns every pixel back to paper without touching the words, which are whitened again as
    // ink or a reader reaches them.
    void ToPaper() { whiteWords_ = 0; }

    // Turns the pixels of columns [left, right) and rows [top, bottom) back to paper.
    void Clear(long long left, long long top, long long right, long long bottom);

    // The bits of row top + y, from column left on.
    const std::uint64_t* Row(int y) const {
        return words_.data() + static_cast<std::size_t>(y) * stride_;
    }

    // The words from one row to the next.
    std::size_t Stride() const { return stride_; }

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
    void DrawClipped(const Glyph& glyph, long long first, long long firstRow);
    // Whether DrawHeld can draw glyph with its first column and row there.
    bool Holds(const Glyph& glyph, long long first, long long firstRow) const {
        return height_ <= kHeldRows && first >= 0 && first + glyph.width <= width_ &&
               firstRow >= 0 && firstRow + glyph.rows <= height_ && glyph.width > 0 &&
               glyph.HasWords();
    }
    const PlacedGlyph* DrawHeld(const PlacedGlyph* glyphs, const PlacedGlyph* end,
                                long long baseline);

    // Each glyph row shifted into place and ORed into the one or two words of the row it
    // spans, each word by a loop of its own: ORed in pairs, the compiler would join the two
    // words into one 16-byte access, which cannot take the words the glyph before stored one
    // by one from the store buffer and waits for them to reach the cache.
    [[gnu::always_inline]] void DrawInside(const Glyph& glyph, long long first,
                                           long long firstRow) {
        WhitenWords(static_cast<std::size_t>(first + glyph.width) / 64 + 2);
        std::uint64_t* target = MutableRow(static_cast<int>(firstRow)) + (first >> 6);
        const auto shift = static_cast<int>(first & 63);
        OrShifted<false>(target, stride_, glyph.Words(), glyph.rows, shift);
        if (shift + glyph.width > 64) {
            OrShifted<true>(target + 1, stride_, glyph.Words(), glyph.rows, 64 - shift);
        }
    }
    // What the loop reads is held in locals: through the raster's words the compiler would
    // otherwise read the glyph's fields again after every store. Two rows a turn, as a glyph
    // has a dozen and the loop's own work would be nearly half of it.
    template <bool kLeft>
    static void OrShifted(std::uint64_t* target, std::size_t stride, const std::uint64_t* source,
                          int rows, int shift) {
        const auto row = [shift](std::uint64_t word) {
            return kLeft ? word << shift : word >> shift;
        };
        for (const std::uint64_t* end = source + (rows & ~1); source != end;
             source += 2, target += 2 * stride) {
            target[0] |= row(source[0]);
            target[stride] |= row(source[1]);
        }
        if ((rows & 1) != 0) {
            *target |= row(*source);
        }
    }

    long long left_;
    long long top_;
    int width_;
    int height_;
    std::size_t stride_;  // a spare word at the end of a row takes the spill of a shifted glyph
    UninitialisedBuffer<std::uint64_t> words_;
    std::size_t whiteWords_ = 0;  // the words at the start of every row that hold ink or paper
};

}  // namespace kkuuk
