/*
 * Turns a screen resolution into a font size and adds up glyph advances at that size.
 */
#include "TextMetrics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "GlyphSource.h"
#include "TextUnits.h"

namespace kkuuk {

int FontPixelSize(int dpi) {
    // Rounds to the nearest pixel: 144 dpi gives 18, and 100 dpi gives 12.5, hence 13.
    return static_cast<int>(
        std::lround(static_cast<double>(kFontPixelsAtDefaultDpi) * dpi / kDefaultDpi));
}

int TextWidth(std::string_view text, int dpi) {
    return TextWidth(text, dpi, GlyphSource::Shared());
}

int TextWidth(std::string_view text, int dpi, GlyphSource& glyphs) {
    const int pixelsPerEm = FontPixelSize(dpi);
    long long width = 0;
    for (const char32_t c : DrawnCharacters(text)) {
        width += glyphs.GlyphFor(c, pixelsPerEm).advance;
    }
    // Summed in long long and capped, so a huge text cannot overflow int.
    return static_cast<int>(std::min<long long>(width, INT_MAX - 1));
}

}  // namespace kkuuk
