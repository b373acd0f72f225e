#include <windows.h>

#include "Terminal.h"

namespace kkuuk {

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
