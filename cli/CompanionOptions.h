#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Filters.h"
#include "UsageError.h"
#include "Wrapping.h"
#include "banner/Signs.h"
#include "banner/TextMetrics.h"

namespace kkuuk {

struct CompanionOptions {
    std::string ink{kInk};
    std::string paper{kPaper};
    int dpi = kDefaultDpi;
    bool crlf = false;
    int width = 0;               // signs a banner may take; 0 never wraps
    bool terminalWidth = false;  // take the width from the terminal
    int cellWidth = 0;           // columns a sign takes on screen; 0 asks the locale
    Justification justification = Justification::Left;
    std::vector<const Filter*> filters;
    bool listFilters = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> words;  // the text; none means standard input
};

inline std::string_view LineEnd(const CompanionOptions& options) {
    return options.crlf ? "\r\n" : "\n";
}

CompanionOptions ParseCompanionOptions(const std::vector<std::string_view>& arguments);

// The text of --help.
const std::string& CompanionHelp();

}  // namespace kkuuk
