/*
 * Feeds control characters, malformed UTF-8, invisible characters and very long lines to the
 * banner code and to the companion. The parameterised test draws each text beside a plainer one
 * that must look the same, and checks the size against Width. The companion tests call
 * RunCompanion with string streams; there, malformed UTF-8 is refused with its position, while the
 * banner code draws replacement characters for it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "BannerTesting.h"
#include "cli/Companion.h"
#include "tests/support/CompanionStreams.h"
#include "tests/support/TextSurface.h"

namespace kkuuk {
namespace {

using testing::Banner;
using testing::SignCount;

// The width is in signs, and a banner line has one sign more than this.
std::size_t Width(std::string_view text) {
    return TextSurface(0, 0).TextWidth(text);
}

struct HostileCase {
    const char* rule;
    std::string text;
    std::string drawsLike;  // a text that must give the same banner
    // Makes GoogleTest print the rule's name in place of the raw text, which may hold control
    // bytes.
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.rule; }
};

class HostileText : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileText, GivesADefinedBanner) {
    const std::vector<std::string> lines = Banner(GetParam().text);
    ASSERT_EQ(lines.size(), 13U);
    for (const std::string& line : lines) {
        EXPECT_EQ(SignCount(line), Width(GetParam().text) + 1);
    }
    EXPECT_EQ(lines, Banner(GetParam().drawsLike));
}

// The NUL case gives its length, 3 + 1 + 3 + 1 = 8 bytes, because a string built from the bare
// literal would end at the first NUL. In the malformed cases each byte yields a replacement
// character of its own.
INSTANTIATE_TEST_SUITE_P(
    Rules, HostileText,
    ::testing::Values(
        HostileCase{"NulBytesDrawNothing", std::string("즐\0즐\0", 8), "즐즐"},
        HostileCase{"OverlongEncodingIsReplaced", "\xC0\xAF", "\uFFFD\uFFFD"},
        HostileCase{"EncodedSurrogateIsReplaced", "\xED\xB0\x80", "\uFFFD\uFFFD\uFFFD"},
        HostileCase{"BeyondU10FFFFIsReplaced", "\xF7\xBF\xBF\xBF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        HostileCase{"ZeroWidthCharactersDrawNothing", "즐\u200B\u200C\u200D\u2060즐", "즐즐"},
        HostileCase{"VariationSelectorsAndBomDrawNothing", "\uFEFF즐\uFE0F\U000E0100", "즐"},
        HostileCase{"HalfwidthHangulFillerDrawsAsTheFiller", "ㅋ\uFFA0ㅋ", "ㅋ\u3164ㅋ"},
        HostileCase{"DirectionMarksDrawNothing", "\u202E즐\u200F", "즐"},
        HostileCase{"CombiningMarkTakesItsOwnPlace", "e\u0301", "e\u0301"},
        HostileCase{"OnlyControlsGiveAnEmptyBanner", "\x01\x02\x1B\x7F\xC2\x9B", "\x01"}),
    [](const auto& info) { return std::string(info.param.rule); });

// Galmuri draws these as the text surface always did: a blank as wide as a syllable, and a
// visible hyphen.
TEST(HostileText, HangulFillerAndSoftHyphenDrawAsGalmuriDrawsThem) {
    EXPECT_EQ(Width("ㅋ\u3164ㅋ"), Width("ㅋㅋ") + 12);
    std::string blank;
    // Thirteen signs are the filler's 12 and the extra column at the end.
    for (int sign = 0; sign < 13; ++sign) {
        blank += kPaper;
    }
    EXPECT_EQ(Banner("\u3164"), std::vector<std::string>(13, blank));
    EXPECT_EQ(Width("a\u00ADb"), Width("a-b"));
    EXPECT_EQ(Banner("\u00AD"), Banner("-"));
}

TEST(HostileText, OnlyControlsGiveThirteenLinesOfOnePaperSign) {
    EXPECT_EQ(Banner("\x1B\x07"), std::vector<std::string>(13, std::string(kPaper)));
}

TEST(HostileText, RightToLeftTextDrawsInTypedOrderLeftToRight) {
    const std::vector<std::string> alefBet = Banner("\u05D0\u05D1");
    const std::vector<std::string> alef = Banner("\u05D0");
    const std::size_t alefSigns = Width("\u05D0");
    for (std::size_t row = 0; row < 13; ++row) {
        // substr counts bytes, so the signs are multiplied by the byte length of one. That works
        // for mixed lines only while kInk and kPaper are equally long. The comparison stops at
        // alef's width because the column after it may differ.
        EXPECT_EQ(alefBet[row].substr(0, alefSigns * kInk.size()),
                  alef[row].substr(0, alefSigns * kInk.size()));
    }
}

// Counts what is written and keeps only the current line, like a terminal that scrolls.
class LineCounter : public std::streambuf {
public:
    std::size_t lines = 0;
    std::size_t longest = 0;

protected:
    // No buffer is set, so the stream hands over each character here one by one. A line counts
    // once its newline arrives, and longest is updated at the same moment.
    int_type overflow(int_type c) override {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current_);
            current_ = 0;
        } else if (c != traits_type::eof()) {
            ++current_;
        }
        return c;
    }

private:
    std::size_t current_ = 0;
};

TEST(HostileText, CompanionStreamsAOneMebibyteLine) {
    // 1 << 20 is 1,048,576 letters, each of them several signs wide in the output.
    const std::string line(1 << 20, 'a');
    std::istringstream in(line + "\n");
    LineCounter counter;
    std::ostream out(&counter);
    std::ostringstream err;
    // The one-byte signs make the bytes LineCounter counts equal to signs, so longest can be
    // compared with Width.
    EXPECT_EQ(RunCompanion({"--ink", "#", "--paper", "."}, in, out, err), 0) << err.str();
    EXPECT_EQ(counter.lines, 13U);
    EXPECT_EQ(counter.longest, Width(line) + 1);
}

TEST(HostileText, CompanionRefusesInvalidUtf8WithItsOffset) {
    // The offset is that of the first byte of the bad sequence, counted in bytes and not
    // characters: in the last case 즐 takes bytes 0 to 2, so the error is at 3.
    for (const auto& [text, offset] : {std::pair<std::string, int>{"\xC0\xAF", 0},
                                       {"ab\xED\xA0\x80", 2},
                                       {"\xEC\xA6\x90\xF4\x90\x80\x80", 3}}) {
        std::istringstream in(text + "\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCompanion({}, in, out, err), kExitUnusableInput);
        EXPECT_EQ(err.str(), "kkuuk-banner: line 1: invalid UTF-8 at byte offset " +
                                 std::to_string(offset) + "\n");
        // Nothing may be written for a refused line, not even the part before the bad byte.
        EXPECT_TRUE(out.str().empty());
    }
}

}  // namespace
}  // namespace kkuuk
