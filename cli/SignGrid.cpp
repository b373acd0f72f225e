/*
 * Reads a grid of ink and paper from lines of text and writes its rows back in whichever two signs
 * are asked for.
 */
#include "SignGrid.h"

#include "banner/Signs.h"

namespace kkuuk {

SignGrid SignGrid::FromLines(const std::vector<std::string>& lines) {
    // Columns are counted by dividing bytes: with an ink sign of 3 bytes, a first line of 12 bytes
    // gives 4 columns.
    const int width = lines.empty() ? 0 : static_cast<int>(lines.front().size() / kInk.size());
    SignGrid grid(width, static_cast<int>(lines.size()));
    for (int y = 0; y < grid.height_; ++y) {
        const std::string_view line = lines[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            grid.SetInk(
                x, y, line.substr(static_cast<std::size_t>(x) * kInk.size(), kInk.size()) == kInk);
        }
    }
    return grid;
}

std::string SignGrid::Row(int y, std::string_view ink, std::string_view paper) const {
    std::string row;
    row.reserve(static_cast<std::size_t>(width_) * std::max(ink.size(), paper.size()));
    for (int x = 0; x < width_; ++x) {
        row += IsInk(x, y) ? ink : paper;
    }
    return row;
}

}  // namespace kkuuk
