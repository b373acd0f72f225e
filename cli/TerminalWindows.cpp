#include "Terminal.h"

#include <windows.h>

namespace kkuuk {

int ConsoleColumns() {
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console)) {
        const int width = console.srWindow.Right - console.srWindow.Left + 1;
        if (width > 0) {
            return width;
        }
    }
    return 0;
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
