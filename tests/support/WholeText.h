#pragma once

#include <string_view>
#include <vector>

namespace kkuuk {

// Whole-text forms of what the engine does piece by piece, for the tests to hold it to.

// Decodes the whole of bytes.
std::vector<char32_t> DecodeUtf8(std::string_view bytes);

// The characters of text that no face can draw and that appear as the missing-glyph box,
// each once, in the order they first occur.
std::vector<char32_t> CharactersWithoutGlyph(std::string_view text);

}  // namespace kkuuk
