#pragma once

#include <string_view>
#include <vector>

namespace kkuuk {

// The characters a text draws as, in order: UTF-8 decoded, conjoining Hangul jamo composed
// into their syllables (so decomposed input draws as typed input), control characters and
// invisible format characters dropped.
std::vector<char32_t> DrawnCharacters(std::string_view text);

// Composes runs of conjoining jamo (leading + vowel + optional trailing) into syllables.
std::vector<char32_t> ComposeHangulJamo(const std::vector<char32_t>& codePoints);

bool IsControlCharacter(char32_t codePoint);

// Unicode's default-ignorable code points: zero-width spaces and joiners, direction marks,
// variation selectors and the like, which a renderer without support draws as nothing.
bool IsDefaultIgnorable(char32_t codePoint);

}  // namespace kkuuk
