/*
 * Finds the width of the terminal on standard output, through the JavaScript host or the system,
 * and judges a sign's width from the locale variables.
 */
#include "Terminal.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <string_view>

namespace kkuuk {

#ifdef __EMSCRIPTEN__
// Compiled to WebAssembly, the terminal is the JavaScript host's (see DescriptorsJavaScript.cpp).
EM_JS(int, HostConsoleColumns, (), { return Module.kkuukHost ? Module.kkuukHost.columns() : 0; });

int ConsoleColumns() {
    return HostConsoleColumns();
}
#else
int ConsoleColumns() {
    winsize size{};
    // A terminal that reports zero columns counts as telling none, like a failed call.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 0;
}
#endif

int LocaleSignWidth() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides alone: LC_ALL=C gives 1 even with
        // LANG=ko_KR.UTF-8.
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
