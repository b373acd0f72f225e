/*
 * Packs a glyph's ink bytes into one 64-bit word a row, with zero words around them.
 */
#include "Glyph.h"

namespace kkuuk {

void PackGlyphBits(Glyph& glyph) {
    glyph.words.clear();
    // Wider rows do not fit a word, so words stays empty and HasWords() is false.
    if (glyph.width > 64) {
        return;
    }
    glyph.words.assign(static_cast<std::size_t>(glyph.rows) + 2 * kGlyphWordsPadding, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            if (glyph.ink[static_cast<std::size_t>(row) * glyph.width + column]) {
                // Column 0 sets bit 63, column 63 bit 0.
                glyph.words[kGlyphWordsPadding + static_cast<std::size_t>(row)] |= std::uint64_t{1}
                                                                                   << (63 - column);
            }
        }
    }
}

}  // namespace kkuuk
