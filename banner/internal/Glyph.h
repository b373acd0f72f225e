#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kkuuk {

// One rasterised glyph: a monochrome bitmap placed relative to the pen on the baseline.
struct Glyph {
    int advance = 0;  // whole pixels
    int left = 0;     // from the pen to the bitmap's first column
    int top = 0;      // from the baseline up to the bitmap's first row
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> ink;  // width × rows, row by row; 1 is ink
    bool missing = false;           // drawn as the main face's missing-glyph box
    // For a glyph of up to 64 columns, each row as one word, leftmost pixel in the high bit,
    // between kGlyphWordsPadding zero words on either side: drawing then shifts each row into
    // place without reading it back out of bytes, and reads the rows of a whole line of a
    // banner around the glyph, wherever the glyph lies on it.
    std::vector<std::uint64_t> words;

    bool HasWords() const { return !words.empty(); }
    // The first row's word.
    const std::uint64_t* Words() const;
};

// Zero words before and after the rows of Glyph::words.
inline constexpr std::size_t kGlyphWordsPadding = 16;

inline const std::uint64_t* Glyph::Words() const {
    return words.data() + kGlyphWordsPadding;
}

// Fills glyph.words from glyph.ink.
void PackGlyphBits(Glyph& glyph);

}  // namespace kkuuk
