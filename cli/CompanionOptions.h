#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

// A command line that cannot be followed; main prints it with the usage hint and exits 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CompanionOptions {
    std::string ink = "\u25A0";
    std::string paper = "\u25A1";
    int dpi = 96;
    bool crlf = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> words;  // the text; none means standard input
};

CompanionOptions ParseCompanionOptions(const std::vector<std::string_view>& arguments);

extern const char* const kCompanionHelp;

}  // namespace kkuuk
