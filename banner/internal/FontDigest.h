#pragma once

#include <string>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace kkuuk {

// The SHA-256 digest, in lowercase hexadecimal, of the font file at path that face was opened
// from: of the bytes FreeType has mapped where it has, else read anew. Throws FontError naming
// the file when it cannot be read.
std::string FontFileSha256(FT_Face face, const std::string& path);

// Throws FontError naming the font at path unless its SHA-256 digest is expectedSha256. A font
// whose tables are whole can still hold wrong numbers (zeroed glyph locations or widths), which
// FreeType takes as they are and draws as a wrong banner; only the file's digest tells.
void CheckFontDigest(FT_Face face, const std::string& path, std::string_view expectedSha256);

}  // namespace kkuuk
