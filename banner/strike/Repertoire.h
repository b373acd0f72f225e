#pragma once

#include <set>
#include <string>

namespace kkuuk {

// Every character the face at index in the font file at path maps to a glyph.
std::set<char32_t> FontRepertoire(const std::string& path, int index = 0);

// Every character of code page 949 that is drawn, the byte sequences of code-page-949.txt as the
// C library's converter maps them; throws std::runtime_error when it has no converter for it.
std::set<char32_t> CodePage949Repertoire();

}  // namespace kkuuk
