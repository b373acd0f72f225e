#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "banner/internal/Glyph.h"
#include "banner/internal/InkRaster.h"

namespace kkuuk {
namespace {

// Drawn on a baseline of 11 in rows 1 … 13, most glyphs lie wholly inside; some stick out at
// the top or bottom, some are too wide for a word, and some are blank.
Glyph RandomGlyph(std::mt19937& random) {
    Glyph glyph;
    glyph.width = static_cast<int>(random() % 66);
    glyph.rows = 1 + static_cast<int>(random() % 13);
    glyph.top = glyph.rows - 3 + static_cast<int>(random() % (14 - glyph.rows));
    if (random() % 8 == 0) {
        glyph.top += random() % 2 == 0 ? 3 : -3;
    }
    glyph.left = static_cast<int>(random() % 9) - 4;
    // Some overlap the next glyph, some leave a word or more empty after them.
    glyph.advance = random() % 3 == 0 ? 65 + static_cast<int>(random() % 70)
                                      : static_cast<int>(random() % (glyph.width + 2));
    glyph.ink.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (std::uint8_t& pixel : glyph.ink) {
        pixel = random() % 2;
    }
    PackGlyphBits(glyph);
    return glyph;
}

// Runs hold glyphs in registers word by word; drawn one at a time, each is ORed in at once.
TEST(InkRaster, RunEqualsGlyphByGlyph) {
    std::mt19937 random(20);
    std::vector<Glyph> glyphs;
    glyphs.reserve(64);
    for (int i = 0; i < 64; ++i) {
        glyphs.push_back(RandomGlyph(random));
    }
    constexpr int kWidth = 2999;
    constexpr int kRows = 13;
    for (int trial = 0; trial < 300; ++trial) {
        InkRaster run(1, 1, kWidth, kRows);
        InkRaster each(1, 1, kWidth, kRows);
        std::vector<InkRaster::PlacedGlyph> placed;
        long long pen = 1 + static_cast<long long>(random() % 64);
        while (pen < kWidth + 100) {
            const Glyph& glyph = glyphs[random() % glyphs.size()];
            placed.push_back({&glyph, pen});
            each.Draw(glyph, pen, 11);
            pen += glyph.advance;
        }
        for (std::size_t at = 0; at < placed.size(); at += 64) {
            run.DrawRun(placed.data() + at, std::min<std::size_t>(64, placed.size() - at), 11);
        }
        run.Whiten(kWidth);
        each.Whiten(kWidth);
        for (int y = 0; y < kRows; ++y) {
            for (std::size_t word = 0; word < (kWidth + 63) / 64; ++word) {
                ASSERT_EQ(run.Row(y)[word], each.Row(y)[word])
                    << "trial " << trial << ", row " << y << ", word " << word;
            }
        }
    }
}

}  // namespace
}  // namespace kkuuk
