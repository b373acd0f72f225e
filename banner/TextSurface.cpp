/*
 * Draws text in black on a white pixel grid held row by row in pixels_. DrawText looks up the
 * glyphs and sums their advances, has Fill whiten the cell they cover, then moves a pen along the
 * baseline and has Blit set the ink. Fill and Blit both clip to the surface, so text may start or
 * end outside it. TextWidth adds up the same advances without drawing.
 */
#include "TextSurface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "GlyphSource.h"
#include "TextUnits.h"

namespace kkuuk {

int FontPixelSize(int dpi) {
    return static_cast<int>(
        std::lround(static_cast<double>(kFontPixelsAtDefaultDpi) * dpi / kDefaultDpi));
}

TextSurface::TextSurface(int width, int height, int dpi)
    : TextSurface(width, height, dpi, GlyphSource::Shared()) {}

TextSurface::TextSurface(int width, int height, int dpi, GlyphSource& glyphs)
    : width_(width), height_(height), pixelsPerEm_(FontPixelSize(dpi)), glyphs_(glyphs) {
    if (width < 0 || height < 0 || dpi <= 0) {
        throw std::invalid_argument("Cannot create a text surface of " + std::to_string(width) +
                                    " x " + std::to_string(height) + " pixels at " +
                                    std::to_string(dpi) + " dpi");
    }
    // Widening width before the multiplication keeps the product from overflowing an int.
    pixels_.assign(static_cast<std::size_t>(width) * height, kWhite);
}

void TextSurface::DrawText(int x, int y, std::string_view text) {
    // Two passes are needed, as the cell's width must be known before the first glyph is drawn.
    // The pointers are kept between them, so each glyph must stay in place while later ones are
    // looked up.
    std::vector<const Glyph*> glyphs;
    long long advance = 0;
    for (const char32_t c : DrawnCharacters(text)) {
        glyphs.push_back(&glyphs_.GlyphFor(c, pixelsPerEm_));
        advance += glyphs.back()->advance;
    }
    // Opaque text: the whole text cell turns white before any ink goes on.
    const int baseline = y + glyphs_.Ascender(pixelsPerEm_);
    // The right edge is computed in 64 bits and capped, so a very long text cannot wrap to a
    // negative edge and leave the cell unfilled.
    Fill(x, y, static_cast<int>(std::min<long long>(x + advance, INT_MAX)),
         baseline + glyphs_.Descender(pixelsPerEm_), kWhite);
    long long pen = x;
    for (const Glyph* glyph : glyphs) {
        // A glyph starting past the right edge is skipped, but the loop goes on, since a later one
        // may have a left bearing that reaches back.
        if (pen + glyph->left < width_) {
            Blit(*glyph, pen, baseline);
        }
        pen += glyph->advance;
    }
}

void TextSurface::Blit(const Glyph& glyph, long long pen, int baseline) {
    for (int row = 0; row < glyph.rows; ++row) {
        // top counts rows from the baseline up to the glyph's first row: with the baseline at 11
        // and top 8, row 0 lands at y = 3.
        const long long y = static_cast<long long>(baseline) - glyph.top + row;
        if (y < 0 || y >= height_) {
            continue;
        }
        for (int column = 0; column < glyph.width; ++column) {
            const long long x = pen + glyph.left + column;
            if (x >= 0 && x < width_ &&
                glyph.ink[static_cast<std::size_t>(row) * glyph.width + column]) {
                pixels_[static_cast<std::size_t>(y) * width_ + x] = kBlack;
            }
        }
    }
}

int TextSurface::TextWidth(std::string_view text) const {
    long long width = 0;
    for (const char32_t c : DrawnCharacters(text)) {
        width += glyphs_.GlyphFor(c, pixelsPerEm_).advance;
    }
    return static_cast<int>(std::min<long long>(width, INT_MAX - 1));
}

// right and bottom are exclusive. After clipping, an area wholly outside the surface has left >=
// right or top >= bottom, and the loops do nothing.
void TextSurface::Fill(int left, int top, int right, int bottom, std::int32_t colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
        }
    }
}

}  // namespace kkuuk
