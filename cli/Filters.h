#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "SignGrid.h"

namespace kkuuk {

// Where a filter moves a line of the grid it is given: a column or row index along an axis.
struct GridLine {
    bool isColumn = true;
    int at = 0;
};

struct Filter {
    std::string_view name;
    std::string_view description;
    SignGrid (*apply)(const SignGrid&);
    // The place after apply of a line of ink that spans the whole grid.
    GridLine (*move)(GridLine, const SignGrid&);
};

// The most filters one command applies to each banner, counting every -F: each filter's work
// grows with the banner the filters before it made, so a longer chain is refused, not run.
inline constexpr std::size_t kMaxFilters = 100;

// Every filter, in the order "-F list" shows them.
const std::vector<Filter>& AllFilters();

// The filters named in chain, such as "crop:border"; throws UsageError naming an
// unknown one.
std::vector<const Filter*> ParseFilterChain(std::string_view chain);

}  // namespace kkuuk
