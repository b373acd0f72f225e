#pragma once

#include <string_view>

namespace kkuuk {

class GlyphSource;

inline constexpr int kDefaultDpi = 96;
// Galmuri11 is drawn on a grid of 12 pixels to the em, its size at the default resolution.
inline constexpr int kFontPixelsAtDefaultDpi = 12;

// The pixel size of the font at a screen resolution: 12 px per em at 96 dpi.
int FontPixelSize(int dpi);

// The advance width of text in pixels at a screen resolution: the sum of its glyphs' rounded
// advances.
int TextWidth(std::string_view text, int dpi = kDefaultDpi);
int TextWidth(std::string_view text, int dpi, GlyphSource& glyphs);

}  // namespace kkuuk
