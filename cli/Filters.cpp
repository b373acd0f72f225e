#include "Filters.h"

#include <algorithm>

#include "UsageError.h"

namespace kkuuk {
namespace {

// Removes the leading and trailing rows and columns that hold no ink.
SignGrid Crop(const SignGrid& grid) {
    int left = grid.Width(), right = -1, top = grid.Height(), bottom = -1;
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid.IsInk(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    SignGrid cropped(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.Height(); ++y) {
        for (int x = 0; x < cropped.Width(); ++x) {
            cropped.SetInk(x, y, grid.IsInk(left + x, top + y));
        }
    }
    return cropped;
}

// Builds a grid of the given size whose sign at (x, y) is source's sign at from(x, y).
template <class From>
SignGrid Remap(const SignGrid& source, int width, int height, From from) {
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

SignGrid Border(const SignGrid& g) {
    SignGrid framed(g.Width() + 2, g.Height() + 2);
    for (int y = 0; y < framed.Height(); ++y) {
        for (int x = 0; x < framed.Width(); ++x) {
            const bool ring =
                x == 0 || y == 0 || x == framed.Width() - 1 || y == framed.Height() - 1;
            framed.SetInk(x, y, ring || g.IsInk(x - 1, y - 1));
        }
    }
    return framed;
}

}  // namespace

const std::vector<Filter>& AllFilters() {
    static const std::vector<Filter> filters = {
        {"crop", "remove the rows and columns around the text that hold only paper", Crop},
        {"flip", "mirror left to right", Flip},
        {"flop", "turn upside down", Flop},
        {"180", "turn half a turn (flip and flop)", Rotate180},
        {"left", "turn a quarter turn counter-clockwise", RotateLeft},
        {"right", "turn a quarter turn clockwise, a vertical banner for narrow screens",
         RotateRight},
        {"border", "surround the banner with one ring of ink", Border},
    };
    return filters;
}

std::vector<const Filter*> ParseFilterChain(std::string_view chain) {
    std::vector<const Filter*> filters;
    while (true) {
        const std::size_t colon = chain.find(':');
        const std::string_view name = chain.substr(0, colon);
        const Filter* found = nullptr;
        for (const Filter& filter : AllFilters()) {
            found = filter.name == name ? &filter : found;
        }
        if (!found) {
            throw UsageError("unknown filter '" + std::string(name) + "' (see -F list)");
        }
        filters.push_back(found);
        if (colon == std::string_view::npos) {
            return filters;
        }
        chain.remove_prefix(colon + 1);
    }
}

SignGrid ApplyFilters(SignGrid grid, const std::vector<const Filter*>& filters) {
    for (const Filter* filter : filters) {
        grid = filter->apply(grid);
    }
    return grid;
}

}  // namespace kkuuk
