#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Filters.h"
#include "Wrapping.h"
#include "banner/Banner.h"
#include "system/UsageError.h"

namespace kkuuk {

struct CompanionOptions {
    std::string ink{kInk};
    std::string paper{kPaper};
    int dpi = kDefaultDpi;
    bool crlf = false;
    // Line ends in UTF-16LE, as JavaScript strings hold text; whoever sets it hands BannerPrinter
    // signs in UTF-16LE too.
    bool utf16 = false;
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
    using namespace std::string_view_literals;
    if (options.utf16) {
        return options.crlf ? "\r\0\n\0"sv : "\n\0"sv;
    }
    return options.crlf ? "\r\n" : "\n";
}

CompanionOptions ParseCompanionOptions(const std::vector<std::string_view>& arguments);

// Sets one option by its long name ("--dpi") as a library takes it, naming it `shown` in the
// UsageError of a bad value.
void ApplyCompanionOption(CompanionOptions& options, std::string_view name, std::string_view shown,
                          std::optional<std::string_view> value);

// The text of --help: the option table's entries and every filter's name.
std::string CompanionHelp();

}  // namespace kkuuk
