#pragma once

#include <span>
#include <string_view>

namespace kkuuk {

// One option of kkuuk-banner: the parser reads its names and whether it takes a value, --help
// its whole entry.
struct CompanionOption {
    char shortName;  // 0 for none
    std::string_view longName;
    std::string_view placeholder;  // the value's name in the help; empty for an option without one
    std::string_view help;         // lines after the first begin under the first
    std::string_view section;      // the help's heading this option stands under
};

// Every option, in the order of the help.
std::span<const CompanionOption> CompanionOptionTable();

}  // namespace kkuuk
