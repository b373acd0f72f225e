/*
 * Converts text between UTF-8 and the UTF-16 of the Windows API, and fetches the system's message
 * for an error code as UTF-8. Each conversion calls the API twice, first without a buffer to learn
 * the length and then to fill a string of that length.
 */
#include "WindowsText.h"

#include <windows.h>

namespace kkuuk {

// Invalid UTF-16 (a lone surrogate) becomes U+FFFD, as in every other conversion of the program.
std::string Utf8FromWide(std::wstring_view text) {
    // The API treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    // With an explicit length the text needs no terminating null, and none is counted in the
    // result.
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string SystemMessage(unsigned long code) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer of its own in buffer, so it gets the
    // address of that pointer, cast to the declared type. IGNORE_INSERTS leaves marks such as %1
    // alone, as no arguments are passed for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // On failure buffer is still null and length is 0, which gives an empty message; LocalFree
    // accepts the null.
    std::wstring message(buffer ? buffer : L"", length);
    LocalFree(buffer);
    // Takes off the full stop as well as the line break: "Access is denied.\r\n" becomes "Access
    // is denied".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return Utf8FromWide(message);
}

}  // namespace kkuuk
