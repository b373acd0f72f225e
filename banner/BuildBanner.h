#pragma once

#include <string>
#include <string_view>

#include "BannerImage.h"
#include "OutputView.h"
#include "Signs.h"
#include "TextSurface.h"

namespace kkuuk {

// Draws text and writes the 13 rows under it to view as lines of ink and paper signs, each
// line width + 1 signs long. An empty text leaves view untouched.
void BuildBanner(std::string_view text, OutputView& view, int dpi = kDefaultDpi);
void BuildBanner(std::string_view text, OutputView& view, int dpi, GlyphSource& glyphs);

// Rows 1 to 13, columns 1 to width + 1 of surface read one pixel at a time, one line a row,
// each appended to view as soon as it is complete. A colour value of 0 or less (black, or no
// pixel) is ink. BuildBanner gives the same lines eight pixels at a time.
template <class Surface>
void TranscribeRows(const Surface& surface, int width, OutputView& view) {
    std::string line;
    line.reserve(static_cast<std::size_t>(width + 1) * kInk.size());
    for (int y = 1; y <= kBannerRows; ++y) {
        line.clear();
        for (int x = 1; x <= width + 1; ++x) {
            line += surface.Pixel(x, y) <= 0 ? kInk : kPaper;
        }
        view.AppendLine(line);
    }
}

}  // namespace kkuuk
