#pragma once

#include <cstdint>
#include <string_view>

#include "banner/internal/InkRaster.h"
#include "banner/internal/TextMetrics.h"

namespace kkuuk {

class GlyphSource;
struct Glyph;

inline constexpr std::int32_t kWhite = 0x00FFFFFF;
inline constexpr std::int32_t kBlack = 0x00000000;
inline constexpr std::int32_t kNoPixel = -1;

// The off-screen surface the banner rules are written against, the tests' model of the engine:
// text is drawn on it in black, in Galmuri11 at the screen's resolution, and read back one
// colour value (0x00BBGGRR) at a time. Its pixels are only ever black or white, so it keeps
// one bit a pixel.
class TextSurface {
public:
    TextSurface(int width, int height, int dpi = kDefaultDpi);
    TextSurface(int width, int height, int dpi, GlyphSource& glyphs);

    // Draws text opaquely with the top-left corner of its text cell at (x, y); what falls
    // beyond the surface is lost.
    void DrawText(int x, int y, std::string_view text);

    // The advance width of text in pixels: the sum of its glyphs' rounded advances.
    int TextWidth(std::string_view text) const;

    // The colour value at (x, y), or kNoPixel outside the surface.
    std::int32_t Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return kNoPixel;
        }
        return ink_.IsInk(x, y) ? kBlack : kWhite;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    int dpi_;
    int pixelsPerEm_;
    GlyphSource& glyphs_;
    InkRaster ink_;
};

}  // namespace kkuuk
