/*
 * Asks Windows for the user's display languages and splits the answer into names such as "ko_KR".
 * The first call only learns the buffer size, the second fills the buffer, and if either fails the
 * list is empty.
 */
#include <windows.h>

#include "UserLanguages.h"

namespace kkuuk {

// The display languages the user chose in Windows' settings, as "ko-KR\0en-US\0\0".
std::vector<std::string> UserLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    std::vector<std::string> languages;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return languages;
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return languages;
    }
    // An empty name ends the list: in "ko-KR\0en-US\0\0" the names start at 0 and 6, and the NUL
    // at 12 stops the loop.
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = names.find(L'\0', start);
        // Language names are ASCII.
        std::string name;
        for (const wchar_t c : names.substr(start, end - start)) {
            name += c == L'-' ? '_' : static_cast<char>(c);
        }
        languages.push_back(name);
        start = end + 1;
    }
    return languages;
}

}  // namespace kkuuk
