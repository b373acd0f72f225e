#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

// A font file read whole (ReadFontFile), and the SHA-256 digest, in lowercase hexadecimal, of
// the bytes read, worked out as they came.
struct DigestedFontFile {
    std::vector<unsigned char> bytes;
    std::string sha256;
};

DigestedFontFile ReadDigestedFontFile(const std::string& path);

// Throws FontError naming the font at path unless its digest sha256 is expectedSha256. A font whose
// tables are whole can still hold wrong numbers (zeroed glyph locations or widths), which
// FreeType takes as they are and draws as a wrong banner; only the file's digest tells.
void CheckFontDigest(std::string_view sha256, const std::string& path,
                     std::string_view expectedSha256);

}  // namespace kkuuk
