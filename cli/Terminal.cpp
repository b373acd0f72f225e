/*
 * Settles the terminal's width, asking the environment before the console.
 */
#include "Terminal.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace kkuuk {

int TerminalColumns() {
    if (const char* columns = std::getenv("COLUMNS")) {
        const std::string_view text = columns;
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole value must be one positive number: "120" is taken, while "120x" or "0" leaves
        // the choice to the console.
        if (error == std::errc() && end == text.data() + text.size() && value > 0) {
            return value;
        }
    }
    const int columns = ConsoleColumns();
    return columns > 0 ? columns : 80;
}

}  // namespace kkuuk
