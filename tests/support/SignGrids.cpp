/*
 * Turns lines of signs into a grid, draws a row of a grid with chosen strings, and runs a grid
 * through a chain of filters. Positions in a line are counted in bytes, one sign taking
 * kInk.size() of them.
 */
#include "SignGrids.h"

#include <algorithm>

#include "banner/internal/Signs.h"

namespace kkuuk {

SignGrid GridFromLines(const std::vector<std::string>& lines) {
    // The first line sets the width: with three-byte signs, 39 bytes make 13 columns. Later lines
    // must be at least as long, since substr throws when a column starts past the end.
    const int width = lines.empty() ? 0 : static_cast<int>(lines.front().size() / kInk.size());
    SignGrid grid(width, static_cast<int>(lines.size()));
    for (int y = 0; y < grid.Height(); ++y) {
        const std::string_view line = lines[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            grid.SetInk(
                x, y, line.substr(static_cast<std::size_t>(x) * kInk.size(), kInk.size()) == kInk);
        }
    }
    return grid;
}

std::string GridRow(const SignGrid& grid, int y, std::string_view ink, std::string_view paper) {
    std::string row;
    row.reserve(static_cast<std::size_t>(grid.Width()) * std::max(ink.size(), paper.size()));
    for (int x = 0; x < grid.Width(); ++x) {
        row += grid.IsInk(x, y) ? ink : paper;
    }
    return row;
}

SignGrid ApplyFilters(SignGrid grid, const std::vector<const Filter*>& filters) {
    for (const Filter* filter : filters) {
        // The result of one filter is the input of the next, so their order matters; an empty list
        // gives the grid back unchanged.
        grid = filter->apply(grid);
    }
    return grid;
}

}  // namespace kkuuk
