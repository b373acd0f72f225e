/*
 * Turns the locale variables into a list of language names in order of preference. Values come
 * through the function passed in, and LanguageOfLocale trims each entry to its language and
 * territory.
 */
#include "UserLanguages.h"

#include <string_view>

namespace kkuuk {
namespace {

// "ko_KR.UTF-8@euro" is the language "ko_KR"; "ko-KR", as Windows writes it, too.
std::string LanguageOfLocale(std::string_view locale) {
    std::string language(locale.substr(0, locale.find_first_of(".@")));
    for (char& c : language) {
        c = c == '-' ? '_' : c;
    }
    return language;
}

}  // namespace

std::vector<std::string> LanguagesFromEnvironment(
    const std::function<const char*(const char*)>& variable) {
    // This view is still read after LANGUAGE is fetched, so the string variable returned must stay
    // intact across that later call.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    std::vector<std::string> languages;
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
        return languages;
    }
    const char* list = variable("LANGUAGE");
    std::string_view rest = list != nullptr && *list != '\0' ? list : locale;
    while (!rest.empty()) {
        // Empty entries are dropped and the order is kept: "ko_KR.UTF-8::en" gives "ko_KR", then
        // "en".
        const std::size_t colon = rest.find(':');
        if (const std::string language = LanguageOfLocale(rest.substr(0, colon));
            !language.empty()) {
            languages.push_back(language);
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return languages;
}

}  // namespace kkuuk
