/*
 * Takes the terminal's width from the JavaScript host.
 */
#include "Terminal.h"
#include "WebAssemblyHost.h"

namespace kkuuk {

int ConsoleColumns() {
    return HostConsoleColumns();
}

}  // namespace kkuuk
