#include "BuildBanner.h"

namespace kkuuk {

void BuildBanner(std::string_view text, OutputView& view, int dpi) {
    if (text.empty()) {
        return;
    }
    TextSurface surface(kSurfaceWidth, kSurfaceHeight, dpi);
    surface.DrawText(1, 1, text);
    view.Clear();
    // The width is the same on every row, so it is measured once.
    TranscribeRows(surface, surface.TextWidth(text), view);
}

}  // namespace kkuuk
