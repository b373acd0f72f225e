#include "Terminal.h"

#include <windows.h>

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
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console)) {
        const int width = console.srWindow.Right - console.srWindow.Left + 1;
        if (width > 0) {
            return width;
        }
    }
    return 80;
}

// The console of a Chinese, Japanese or Korean Windows draws the ambiguous signs two columns
// wide.
int LocaleSignWidth() {
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
        case LANG_CHINESE:
        case LANG_JAPANESE:
        case LANG_KOREAN:
            return 2;
        default:
            return 1;
    }
}

}  // namespace kkuuk
