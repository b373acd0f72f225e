#include "BuildBanner.h"

#include "GlyphSource.h"

namespace kkuuk {

void BuildBanner(std::string_view text, OutputView& view, int dpi) {
    // An empty text does not even open the font.
    if (!text.empty()) {
        BuildBanner(text, view, dpi, GlyphSource::Shared());
    }
}

void BuildBanner(std::string_view text, OutputView& view, int dpi, GlyphSource& glyphs) {
    if (text.empty()) {
        return;
    }
    TextSurface surface(kSurfaceWidth, kSurfaceHeight, dpi, glyphs);
    surface.DrawText(1, 1, text);
    view.Clear();
    // The width is the same on every row, so it is measured once.
    TranscribeRows(surface, surface.TextWidth(text), view);
}

}  // namespace kkuuk
