#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes UTF-8; every maximal invalid subpart becomes one U+FFFD, as Unicode recommends.
std::vector<char32_t> DecodeUtf8(std::string_view bytes);

// The byte offset of the first invalid sequence, or nothing when all of bytes is valid UTF-8.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view bytes);

// Appends the UTF-8 form of code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace kkuuk
