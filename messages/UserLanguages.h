#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kkuuk {

// The languages the user asks messages in, the first preferred, each as "ko_KR" or "ko".
std::vector<std::string> UserLanguages();

// The POSIX rule, for a C library without gettext: LANGUAGE's list where the locale that LC_ALL,
// LC_MESSAGES or LANG names (the first one set) is not "C" or "POSIX", else that locale alone.
std::vector<std::string> LanguagesFromEnvironment(
    const std::function<const char*(const char*)>& variable);

}  // namespace kkuuk
