/*
 * Checks which characters are drawn for a text: jamo are composed where they form a syllable, and
 * controls are dropped. The last test compares whole banners for the two spellings of one
 * syllable.
 */
#include <gtest/gtest.h>

#include "BannerTesting.h"
#include "banner/internal/TextUnits.h"

namespace kkuuk {
namespace {

TEST(DrawnCharacters, ComposesConjoiningJamoIntoSyllables) {
    // ᄌ ᅳ ᆯ is 즐 typed letter by letter; ᄀ ᅡ is 가.
    EXPECT_EQ(DrawnCharacters("\u110C\u1173\u11AF"), std::vector<char32_t>{U'즐'});
    EXPECT_EQ(DrawnCharacters("\u1100\u1161x"), (std::vector<char32_t>{U'가', U'x'}));
    EXPECT_EQ(DrawnCharacters("\uAC00\u11A8"), std::vector<char32_t>{U'각'});
}

TEST(DrawnCharacters, LeavesJamoThatDoNotFormASyllable) {
    EXPECT_EQ(DrawnCharacters("\u1161\u110C"), (std::vector<char32_t>{0x1161, 0x110C}));
    // U+AC01 already has a final consonant, so it can take no other.
    EXPECT_EQ(DrawnCharacters("\uAC01\u11A8"), (std::vector<char32_t>{0xAC01, 0x11A8}));
}

TEST(DrawnCharacters, DropsControlCharacters) {
    // The length of 7 keeps the NUL, and the literal is split because \x85b would be read as one
    // escape. \xC2\x85 is the control U+0085.
    EXPECT_EQ(DrawnCharacters(std::string("a\0\t\x7F\xC2\x85"
                                          "b",
                                          7)),
              (std::vector<char32_t>{U'a', U'b'}));
}

TEST(DrawnCharacters, DecomposedHangulDrawsAsTyped) {
    EXPECT_EQ(testing::Banner("\u110C\u1173\u11AF"), testing::Banner("즐"));
}

}  // namespace
}  // namespace kkuuk
