#pragma once

#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace kkuuk {

// Throws FontError when a table that the font file's directory lists cannot be read, as in a
// file cut short. FreeType opens such a file and quietly drops the tables past its end: without
// its glyph table every glyph of the face comes out blank.
void CheckTablesAreWhole(FT_Face face, const std::string& path, int index);

}  // namespace kkuuk
