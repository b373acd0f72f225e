#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

// The columns a UTF-8 text takes in a terminal: two for a wide character (Hangul, CJK, emoji
// and, as Korean terminals show them, "■" and "□"), none for a combining one, one for the rest.
std::size_t DisplayWidth(std::string_view text);

// A paragraph broken at its spaces into lines of at most width columns; a word wider than that
// stands alone on its line.
std::vector<std::string> WrapToWidth(std::string_view paragraph, std::size_t width);

// A help text laid out in lines of at most width columns: a line that begins with two spaces,
// as an example, is kept as it is; the other lines, up to the next such line, are one paragraph,
// joined and wrapped again, so that a text and its translation may be broken anywhere.
std::vector<std::string> LayOutText(std::string_view text, std::size_t width);

}  // namespace kkuuk
