#include <cstdlib>
#include <string_view>

#include "Terminal.h"

namespace kkuuk {

// From the locale's variables; the WebAssembly host sets them from its own.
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
