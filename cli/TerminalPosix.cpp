/*
 * Asks the terminal driver for the width; a pipe or file gives 0.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include "Terminal.h"

namespace kkuuk {

int ConsoleColumns() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 0;
}

}  // namespace kkuuk
