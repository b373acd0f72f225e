/*
 * Draws text in software: the text is split into characters, their glyphs are fetched from a glyph
 * source, and their ink is placed along a baseline in a raster. Drawing and measuring share one
 * resolution and one glyph source.
 */
#include "TextSurface.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "banner/internal/GlyphSource.h"
#include "banner/internal/TextUnits.h"

namespace kkuuk {

TextSurface::TextSurface(int width, int height, int dpi)
    : TextSurface(width, height, dpi, GlyphSource::Shared()) {}

TextSurface::TextSurface(int width, int height, int dpi, GlyphSource& glyphs)
    : width_(width),
      height_(height),
      dpi_(dpi),
      pixelsPerEm_(FontPixelSize(dpi)),
      glyphs_(glyphs),
      ink_(0, 0, width, height) {
    // A width or height of zero is accepted; a resolution of zero is not.
    if (width < 0 || height < 0 || dpi <= 0) {
        throw std::invalid_argument("Cannot create a text surface of " + std::to_string(width) +
                                    " x " + std::to_string(height) + " pixels at " +
                                    std::to_string(dpi) + " dpi");
    }
}

void TextSurface::DrawText(int x, int y, std::string_view text) {
    // The glyphs are gathered first because the cell's full width must be known before it is
    // cleared. The pointers have to stay valid while later glyphs are looked up.
    std::vector<const Glyph*> glyphs;
    long long advance = 0;
    for (const char32_t c : DrawnCharacters(text)) {
        glyphs.push_back(&glyphs_.GlyphFor(c, pixelsPerEm_));
        advance += glyphs.back()->advance;
    }
    // Opaque text: the whole text cell turns white before any ink goes on.
    const long long baseline = static_cast<long long>(y) + glyphs_.Ascender(pixelsPerEm_);
    ink_.Clear(x, y, x + advance, baseline + glyphs_.Descender(pixelsPerEm_));
    long long pen = x;
    for (const Glyph* glyph : glyphs) {
        ink_.Draw(*glyph, pen, baseline);
        pen += glyph->advance;
    }
}

int TextSurface::TextWidth(std::string_view text) const {
    // The qualified name reaches the free function; a plain TextWidth would find this member
    // instead.
    return kkuuk::TextWidth(text, dpi_, glyphs_);
}

}  // namespace kkuuk
