#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SignGrid.h"

namespace kkuuk {

struct Filter {
    std::string_view name;
    std::string_view description;
    SignGrid (*apply)(const SignGrid&);
};

// Every filter, in the order "-F list" shows them.
const std::vector<Filter>& AllFilters();

// The filters named in chain, such as "crop:border"; throws UsageError naming an
// unknown one.
std::vector<const Filter*> ParseFilterChain(std::string_view chain);

SignGrid ApplyFilters(SignGrid grid, const std::vector<const Filter*>& filters);

}  // namespace kkuuk
