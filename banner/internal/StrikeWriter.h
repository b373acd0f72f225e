#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Glyph.h"

namespace kkuuk {

// What a glyph strike holds (StrikeFormat.h): glyphs of characters at one pixel size. A glyph
// marked missing records a character that is drawn as the missing-glyph box.
struct StrikeContents {
    int pixelsPerEm = 0;
    int ascender = 0;
    int descender = 0;
    Glyph missingGlyph;
    std::map<char32_t, Glyph> glyphs;
};

// The strike's bytes; throws FontError when a number does not fit the format.
std::vector<std::uint8_t> EncodeStrike(const StrikeContents& contents);

}  // namespace kkuuk
