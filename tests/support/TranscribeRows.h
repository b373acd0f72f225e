#pragma once

#include <string>

#include "banner/internal/BannerImage.h"
#include "banner/internal/OutputView.h"
#include "banner/internal/Signs.h"

namespace kkuuk {

// The banner rules as they are written, which BuildBanner must match: rows 1 to 13, columns 1
// to width + 1 of surface read one pixel at a time, one line a row, each appended to view as
// soon as it is complete. A colour value of 0 or less (black, or no pixel) is ink.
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
