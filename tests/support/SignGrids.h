#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/Filters.h"
#include "cli/SignGrid.h"

namespace kkuuk {

// The grid of banner lines made of "■" and "□".
SignGrid GridFromLines(const std::vector<std::string>& lines);

// Row y of grid with ink and paper drawn by the given strings.
std::string GridRow(const SignGrid& grid, int y, std::string_view ink, std::string_view paper);

// grid through each of filters in turn.
SignGrid ApplyFilters(SignGrid grid, const std::vector<const Filter*>& filters);

}  // namespace kkuuk
