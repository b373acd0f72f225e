/*
 * Turns a grid of signs into a new one by cropping, mirroring, turning or framing it, and looks
 * such filters up by name. Each filter pairs a function that builds the new grid with one that
 * tells where a line of ink ends up in it. Both take the grid as it was before the filter, so a
 * chain must move a line with the old grid before going on to the next. The two must agree: a
 * change to one mapping needs the same change in the other.
 */
#include "Filters.h"

#include <algorithm>

#include "messages/Translation.h"
#include "system/UsageError.h"

namespace kkuuk {
namespace {

struct InkBox {
    int left, top, right, bottom;  // inclusive; right < 0 when there is no ink
};

InkBox InkBounds(const SignGrid& grid) {
    // The box starts inside out, so the first ink found sets all four sides. Without ink, right
    // stays at -1, which is what Crop tests.
    InkBox box{grid.Width(), grid.Height(), -1, -1};
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid.IsInk(x, y)) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// Removes the leading and trailing rows and columns that hold no ink.
SignGrid Crop(const SignGrid& grid) {
    const InkBox box = InkBounds(grid);
    // With no ink there is no box to measure, and the result is an empty grid.
    if (box.right < 0) {
        return {};
    }
    // The sides are inclusive, hence the + 1: ink in columns 2 to 5 and rows 1 to 3 gives a grid
    // of 4 by 3, whose sign at (0, 0) comes from (2, 1).
    SignGrid cropped(box.right - box.left + 1, box.bottom - box.top + 1);
    for (int y = 0; y < cropped.Height(); ++y) {
        for (int x = 0; x < cropped.Width(); ++x) {
            cropped.SetInk(x, y, grid.IsInk(box.left + x, box.top + y));
        }
    }
    return cropped;
}

// A line of ink lies within the box, which therefore exists.
GridLine MoveCropped(GridLine line, const SignGrid& g) {
    const InkBox box = InkBounds(g);
    return {line.isColumn, line.at - (line.isColumn ? box.left : box.top)};
}

// Builds a grid of the given size whose sign at (x, y) is source's sign at from(x, y).
template <class From>
SignGrid Remap(const SignGrid& source, int width, int height, From from) {
    // The loop runs over the target, so each of its signs is set exactly once. The function from
    // must therefore map target to source, the reverse of the direction in which the Move
    // functions map a line.
    SignGrid result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [sx, sy] = from(x, y);
            result.SetInk(x, y, source.IsInk(sx, sy));
        }
    }
    return result;
}

SignGrid Flip(const SignGrid& g) {
    return Remap(g, g.Width(), g.Height(), [&](int x, int y) {
        return std::pair{g.Width() - 1 - x, y};
    });
}

SignGrid Flop(const SignGrid& g) {
    return Remap(g, g.Width(), g.Height(), [&](int x, int y) {
        return std::pair{x, g.Height() - 1 - y};
    });
}

SignGrid Rotate180(const SignGrid& g) {
    return Remap(g, g.Width(), g.Height(), [&](int x, int y) {
        return std::pair{g.Width() - 1 - x, g.Height() - 1 - y};
    });
}

// A quarter turn counter-clockwise: the last column becomes the first row.
SignGrid RotateLeft(const SignGrid& g) {
    return Remap(g, g.Height(), g.Width(), [&](int x, int y) {
        return std::pair{g.Width() - 1 - y, x};
    });
}

// A quarter turn clockwise: the first column becomes the first row, read bottom up.
SignGrid RotateRight(const SignGrid& g) {
    return Remap(g, g.Height(), g.Width(), [&](int x, int y) {
        return std::pair{y, g.Height() - 1 - x};
    });
}

GridLine MoveFlipped(GridLine line, const SignGrid& g) {
    // Mirroring left to right moves columns only: in a grid 10 wide, column 2 goes to 7, while a
    // row keeps its index.
    return {line.isColumn, line.isColumn ? g.Width() - 1 - line.at : line.at};
}

GridLine MoveFlopped(GridLine line, const SignGrid& g) {
    return {line.isColumn, line.isColumn ? line.at : g.Height() - 1 - line.at};
}

GridLine MoveRotated180(GridLine line, const SignGrid& g) {
    // Neither step changes the size of the grid, so g serves for both.
    return MoveFlopped(MoveFlipped(line, g), g);
}

GridLine MoveRotatedLeft(GridLine line, const SignGrid& g) {
    // A quarter turn makes a row of a column and the reverse. In a grid 5 wide, column 4 becomes
    // row 0, and row 2 becomes column 2.
    return {!line.isColumn, line.isColumn ? g.Width() - 1 - line.at : line.at};
}

GridLine MoveRotatedRight(GridLine line, const SignGrid& g) {
    // Here the rows are the ones counted from the other end: in a grid 13 high, row 12 becomes
    // column 0, and column 3 becomes row 3.
    return {!line.isColumn, line.isColumn ? line.at : g.Height() - 1 - line.at};
}

GridLine MoveBordered(GridLine line, const SignGrid&) {
    return {line.isColumn, line.at + 1};
}

SignGrid Border(const SignGrid& g) {
    SignGrid framed(g.Width() + 2, g.Height() + 2);
    for (int y = 0; y < framed.Height(); ++y) {
        for (int x = 0; x < framed.Width(); ++x) {
            const bool ring =
                x == 0 || y == 0 || x == framed.Width() - 1 || y == framed.Height() - 1;
            // The ring is tested first, so g is read only at places inside it: the framed sign at
            // (1, 1) reads (0, 0).
            framed.SetInk(x, y, ring || g.IsInk(x - 1, y - 1));
        }
    }
    return framed;
}

}  // namespace

const std::vector<Filter>& AllFilters() {
    // Built on first use and constant afterwards, so pointers to its elements stay valid until the
    // program ends.
    static const std::vector<Filter> filters = {
        {"crop", Translatable("remove the rows and columns around the text that hold only paper"),
         Crop, MoveCropped},
        {"flip", Translatable("mirror left to right"), Flip, MoveFlipped},
        {"flop", Translatable("turn upside down"), Flop, MoveFlopped},
        {"180", Translatable("turn half a turn (flip and flop)"), Rotate180, MoveRotated180},
        {"left", Translatable("turn a quarter turn counter-clockwise"), RotateLeft,
         MoveRotatedLeft},
        {"right",
         Translatable("turn a quarter turn clockwise, a vertical banner for narrow screens"),
         RotateRight, MoveRotatedRight},
        {"border", Translatable("surround the banner with one ring of ink"), Border, MoveBordered},
    };
    return filters;
}

std::vector<const Filter*> ParseFilterChain(std::string_view chain) {
    std::vector<const Filter*> filters;
    while (true) {
        const std::size_t colon = chain.find(':');
        // Without a colon, find gives npos and substr takes all that is left. For crop:border the
        // first pass reads crop and the second border. An empty name, as after the colon in crop:,
        // matches no filter and throws.
        const std::string_view name = chain.substr(0, colon);
        const Filter* found = nullptr;
        for (const Filter& filter : AllFilters()) {
            found = filter.name == name ? &filter : found;
        }
        if (!found) {
            throw UsageError(Translate("unknown filter '%s' (see -F list)", {name}));
        }
        filters.push_back(found);
        if (colon == std::string_view::npos) {
            return filters;
        }
        chain.remove_prefix(colon + 1);
    }
}

}  // namespace kkuuk
