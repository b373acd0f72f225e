#pragma once

#include <string>
#include <string_view>

// Text at the edges of the Windows API, which speaks UTF-16.
namespace kkuuk {

std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

// The system's words for a Win32 error code or an HRESULT, without the closing line break;
// empty when the system has none.
std::string SystemMessage(unsigned long code);

}  // namespace kkuuk
