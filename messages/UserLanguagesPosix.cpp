/*
 * Supplies the user's languages from the process environment through std::getenv.
 */
#include <cstdlib>

#include "UserLanguages.h"

namespace kkuuk {

std::vector<std::string> UserLanguages() {
    return LanguagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace kkuuk
