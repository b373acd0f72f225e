#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk::browser {

class BrowserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens url in the user's browser, a new process started detached: the commands of the BROWSER
// variable in turn, then xdg-open. Only http and https addresses are opened; the address is
// always one argument of its own and no shell ever sees it.
void OpenInBrowser(const std::string& url);

// The commands to try: those of browserVariable (colon-separated, may be null), then xdg-open.
std::vector<std::string> BrowserCommands(const char* browserVariable);

// The argument vector of command for url: its words split as a shell would without running
// one (blanks, quotes, backslashes), "%s" standing for url and "%%" for "%"; url is appended
// when no word holds "%s".
std::vector<std::string> CommandArguments(std::string_view command, std::string_view url);

bool IsWebAddress(std::string_view url);

}  // namespace kkuuk::browser
