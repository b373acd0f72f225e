/*
 * Checks the conversions between UTF-8, code points and UTF-16, above all what becomes of invalid
 * input. Decoding gives one replacement character for each maximal subpart, and the decoder fed in
 * pieces has to agree with the one that takes the whole text. Encoding replaces values that are no
 * characters, and the UTF-16 functions replace unpaired surrogates.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "banner/internal/Utf8.h"
#include "tests/support/WholeText.h"

namespace kkuuk {
namespace {

struct DecodeCase {
    const char* rule;
    std::string bytes;
    std::vector<char32_t> expected;

    friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.rule; }
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, GivesOneReplacementPerMaximalSubpart) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

constexpr char32_t R = kReplacementCharacter;

// A maximal subpart is the longest start of a sequence that could still have become valid. EC A6
// could, so EC A6 C0 gives one replacement for the first two bytes and one for C0. After ED only
// 80 to 9F may follow, so in ED A0 80 each byte is replaced on its own.
INSTANTIATE_TEST_SUITE_P(
    Rules, DecodeUtf8Test,
    ::testing::Values(DecodeCase{"HangulDecodes", "\xEC\xA6\x90", {U'\uC990'}},
                      DecodeCase{"FourByteDecodes", "\xF0\x9F\x98\x80", {U'\U0001F600'}},
                      DecodeCase{"OverlongTwoBytesGiveTwo", "\xC0\xAF", {R, R}},
                      DecodeCase{"EncodedSurrogateGivesThree", "\xED\xA0\x80", {R, R, R}},
                      DecodeCase{"LastBeforeSurrogatesDecodes", "\xED\x9F\xBF", {U'\uD7FF'}},
                      DecodeCase{"LastThreeByteDecodes", "\xEF\xBF\xBF", {U'\uFFFF'}},
                      DecodeCase{"OverlongThreeBytesGiveThree", "\xE0\x80\x80", {R, R, R}},
                      DecodeCase{"BadThirdByteGivesTwo", "\xEC\xA6\xC0", {R, R}},
                      DecodeCase{
                          "TruncatedSequenceGivesOne", std::string("\xEC\xA6") + "a", {R, U'a'}},
                      DecodeCase{"TruncatedAtEndGivesOne", "\xF0\x9F\x98", {R}},
                      DecodeCase{"AboveU10FFFFGivesFour", "\xF4\x90\x80\x80", {R, R, R, R}},
                      DecodeCase{"LoneContinuationGivesOne", "\x80", {R}},
                      DecodeCase{"NulIsACharacter", std::string("a\0b", 3), {U'a', 0, U'b'}}),
    [](const auto& info) { return std::string(info.param.rule); });

// A sequence split between pieces is carried over whichever byte the split falls after.
TEST(Utf8Decoder, DecodesPiecesAsTheWholeText) {
    // Mixes valid sequences of one, three and four bytes with an encoded surrogate, one sequence
    // broken off by a letter and one by the end of the text.
    const std::string text =
        "a\xEC\xA6\x90\xED\xA0\x80\xF0\x9F\x98\x80\xEC\xA6"
        "b\xEA\xBF";
    const std::vector<char32_t> whole = DecodeUtf8(text);
    // Both ends are included, so an empty piece is fed first or last as well.
    for (std::size_t split = 0; split <= text.size(); ++split) {
        std::vector<char32_t> pieces;
        const auto keep = [&pieces](char32_t c) { pieces.push_back(c); };
        Utf8Decoder decoder;
        decoder.Feed(std::string_view(text).substr(0, split), keep);
        decoder.Feed(std::string_view(text).substr(split), keep);
        // The closing EA BF could still be completed by another piece; only Finish settles that it
        // is cut short and gives its replacement.
        decoder.Finish(keep);
        EXPECT_EQ(pieces, whole) << "split after byte " << split;
        // The a and the three bytes of 즐 take offsets 0 to 3, so the surrogate starts at 4. The
        // offset counts from the start of the text and not of the piece.
        EXPECT_EQ(decoder.FirstInvalid(), 4) << "split after byte " << split;
    }
}

TEST(FirstInvalidUtf8, GivesTheOffsetOfTheFirstBadSequence) {
    EXPECT_EQ(FirstInvalidUtf8("\xEC\xA6\x90"), std::nullopt);
    // The offset is where the broken sequence starts, not where its missing byte would be.
    EXPECT_EQ(FirstInvalidUtf8("ab\xEC\xA6"), 2U);
    EXPECT_EQ(FirstInvalidUtf8("\xEC\xA6\x90\xFF"), 3U);
}

TEST(AppendUtf8, ReplacesWhatUtf8CannotHold) {
    std::string out;
    AppendUtf8(out, U'\uC990');
    // A surrogate and a value above U+10FFFF each become U+FFFD, which is EF BF BD.
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEC\xA6\x90\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsUnpaired) {
    using namespace std::string_literals;
    // In the last row the first high surrogate is replaced while the second still pairs with the
    // low one, so a failed pair must not swallow the unit after it.
    const struct {
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {u"", ""},
        {u"a\uC990", "a\xEC\xA6\x90"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\xD83D", "\xEF\xBF\xBD"},  // a high surrogate at the end
        {u"\xDE00"
         u"a",
         "\xEF\xBF\xBD"
         "a"},                                                    // a low surrogate alone
        {u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},  // a high one twice
    };
    for (const auto& [utf16, utf8] : cases) {
        EXPECT_EQ(Utf8FromUtf16(utf16), utf8) << utf8;
    }
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00. The s suffix keeps the NULs in the expected bytes.
    EXPECT_EQ(Utf16LeFromUtf8("a\xEC\xA6\x90\xF0\x9F\x98\x80"), "a\0\x90\xC9\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(Utf16LeFromUtf8("\xFF"), "\xFD\xFF"s);
}

}  // namespace
}  // namespace kkuuk
