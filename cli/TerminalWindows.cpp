/*
 * Measures the visible console window, not its wider buffer.
 */
#include "Terminal.h"

#include <windows.h>

namespace kkuuk {

int ConsoleColumns() {
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console)) {
        // Both edges are inclusive: 0 to 119 makes 120 columns.
        const int width = console.srWindow.Right - console.srWindow.Left + 1;
        if (width > 0) {
            return width;
        }
    }
    return 0;
}

}  // namespace kkuuk
