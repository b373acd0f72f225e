#include "Terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace kkuuk {

int TerminalColumns() {
    if (const char* columns = std::getenv("COLUMNS")) {
        const std::string_view text = columns;
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value > 0) {
            return value;
        }
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

int LocaleSignWidth() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale = value;
            const bool wide =
                locale.starts_with("ko") || locale.starts_with("ja") || locale.starts_with("zh");
            return wide ? 2 : 1;
        }
    }
    return 1;
}

}  // namespace kkuuk
