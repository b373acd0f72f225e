#pragma once

#include <span>
#include <string_view>

#include "CompanionOptions.h"

namespace kkuuk {

// One option of kkuuk-banner: the parser reads its names, whether it takes a value and what it
// sets; --help its whole entry; the build checks the man page and the npm package against it.
struct CompanionOption {
    char shortName = 0;  // 0 for none
    std::string_view longName{};
    std::string_view
        placeholder{};           // the value's name in the help; empty for an option without one
    std::string_view help{};     // lines after the first begin under the first
    std::string_view section{};  // the help's heading this option stands under
    // The option of the npm package's banner() that gives this one: "ink", or "align=left"
    // for one value of it; empty where banner() has none.
    std::string_view npm{};
    // Sets the option from its value, empty for an option without one; `shown` is the name it
    // was given by, for the message of a bad value.
    void (*set)(CompanionOptions& options, std::string_view shown, std::string_view value);
};

// Every option, in the order of the help.
std::span<const CompanionOption> CompanionOptionTable();

}  // namespace kkuuk
