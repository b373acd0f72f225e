/*
 * Runs the companion inside the test process on string streams and compares its status, output and
 * messages with what is expected. A table of cases drives one parameterized test, and separate
 * tests loop over line breaks in signs, the rows of the option table and the places where input
 * can be cut. Expected banners come from fixtures, often altered by small helpers instead of being
 * stored once more. The line splitter is tested on its own, through a handler that records the
 * lines it is given.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BannerTesting.h"
#include "CompanionCase.h"
#include "cli/Companion.h"
#include "cli/CompanionOptionTable.h"
#include "cli/Filters.h"
#include "cli/LineSplitter.h"
#include "cli/SignGrid.h"
#include "tests/support/CompanionStreams.h"
#include "tests/support/SignGrids.h"

namespace kkuuk {

// The signs go in front, since after a "--" or the text in arguments they could be taken for text
// themselves.
std::vector<std::string_view> Ascii(std::vector<std::string_view> arguments) {
    arguments.insert(arguments.begin(), {"--ink", "#", "--paper", "."});
    return arguments;
}

// A failure is recorded with the companion's messages but does not stop the caller, which still
// gets whatever was printed. Standard input is empty, so the text has to come from arguments.
std::string Output(const std::vector<std::string_view>& arguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion(arguments, in, out, err), 0) << err.str();
    return out.str();
}

namespace {

// The "@" is taken off before the fixture is read, so a literal output that begins with "@" cannot
// be expected here.
std::string ExpectedOutput(const std::string& output) {
    return output.starts_with('@') ? testing::ReadFixture(output.substr(1)) : output;
}

TEST_P(CompanionTest, PrintsAndExitsAsDocumented) {
    const CompanionCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion(c.arguments, in, out, err), c.status);
    EXPECT_EQ(out.str(), ExpectedOutput(c.output));
    EXPECT_TRUE(err.str().starts_with(c.errorPrefix)) << err.str();
    // Every string starts with an empty prefix, so the check above passes for a case that expects
    // no message. This one makes such a case fail on any message at all.
    EXPECT_EQ(err.str().empty(), c.errorPrefix.empty()) << err.str();
}

const std::string kJeul = testing::ReadFixture("jeul.banner");

// Expects lines that end in a bare LF; a CR already there would be doubled.
std::string WithCrLf(const std::string& lines) {
    std::string out;
    for (const char c : lines) {
        out += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return out;
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. An empty from would match without end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A kiss of two people with skin tones: ten code points, 35 bytes.
const std::string kLongestEmoji =
    "\U0001F469\U0001F3FB\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468\U0001F3FC";
// One byte over the limit of 64. The cases hold only views of their arguments, so this string and
// the emoji have to live as long as the tests do.
const std::string kTooLongSign(65, '#');

// Status 1 stands for text that cannot be drawn and 2 for wrong usage. Offsets count bytes from 0:
// in the wrapped case four syllables of three bytes and three spaces come before the bad byte,
// which makes 15. In the case of input lines the empty middle line gives no banner, and a single
// newline parts the two others. The rule also becomes the test's name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, CompanionTest,
    ::testing::Values(
        CompanionCase{"ArgumentGivesTheBanner", {"즐"}, "", 0, "@jeul.banner", ""},
        CompanionCase{"EachInputLineGivesABanner", {}, "즐\r\n\n즐\n", 0, kJeul + "\n" + kJeul, ""},
        CompanionCase{"WordsJoinWithOneSpace", {"즐", "즐"}, "", 0, "@jeul-space-jeul.banner", ""},
        CompanionCase{"InkAndPaperReplaceTheSigns",
                      {"--ink", "#", "--paper=."},
                      "즐\n",
                      0,
                      "@jeul-ascii.banner",
                      ""},
        CompanionCase{
            "DpiDrawsAtThatResolution", {"--dpi", "144", "즐"}, "", 0, "@jeul-dpi144.banner", ""},
        CompanionCase{"CrLfEndsEveryLine", {"--crlf", "즐"}, "", 0, WithCrLf(kJeul), ""},
        CompanionCase{"InvalidInputLineIsSkipped",
                      {},
                      "a\xC0\n즐\n",
                      1,
                      kJeul,
                      "kkuuk-banner: line 1: invalid UTF-8 at byte offset 1\n"},
        CompanionCase{"WrappedLineKeepsTheBannersPrintedBeforeAnInvalidByte",
                      {"-w", "20"},
                      "즐 즐 즐 즐\xC0\n즐\n",
                      1,
                      kJeul + "\n" + kJeul + "\n" + kJeul,
                      "kkuuk-banner: line 1: invalid UTF-8 at byte offset 15\n"},
        CompanionCase{"InvalidArgumentPrintsNothing",
                      {"\xED\xA0\x80"},
                      "",
                      1,
                      "",
                      "kkuuk-banner: text: invalid UTF-8 at byte offset 0\n"},
        CompanionCase{"UnknownOptionIsAUsageError",
                      {"--frobnicate"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: unknown option '--frobnicate'"},
        CompanionCase{"DpiOutOfRangeIsAUsageError",
                      {"--dpi", "500", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --dpi takes a whole number from 72 to 480"},
        CompanionCase{"MissingValueIsAUsageError",
                      {"--ink"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --ink needs a value"},
        CompanionCase{"EmptySignIsAUsageError",
                      {"--paper=", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --paper takes a non-empty UTF-8 string"},
        CompanionCase{"EmojiSequenceIsASign",
                      {"--ink", kLongestEmoji, "즐"},
                      "",
                      0,
                      ReplaceAll(kJeul, "■", kLongestEmoji),
                      ""},
        CompanionCase{"SignLongerThan64BytesIsAUsageError",
                      {"--ink", kTooLongSign, "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --ink takes a string of at most 64 bytes, not 65\n"},
        CompanionCase{"DoubleDashEndsOptions", {"--", "--ink"}, "", 0, "@dashdash-ink.banner", ""},
        CompanionCase{"VersionPrintsTheVersion",
                      {"--version"},
                      "",
                      0,
                      "kkuuk-banner " KKUUK_VERSION "\n",
                      ""}),
    [](const auto& info) { return std::string(info.param.rule); });

// A sign holding a line break would cut the banner's rows, wherever the break stands in it.
TEST(Companion, SignHoldingALineBreakIsAUsageError) {
    // Each break is paired with the name that the error message must give it.
    const std::pair<std::string_view, std::string_view> breaks[] = {
        {"\n", "U+000A"},     {"\v", "U+000B"},     {"\f", "U+000C"},    {"\r", "U+000D"},
        {"\u0085", "U+0085"}, {"\u2028", "U+2028"}, {"\u2029", "U+2029"}};
    for (const auto& [lineBreak, name] : breaks) {
        for (const std::string_view option : {"--ink", "--paper"}) {
            // The break stands alone, at the end and at the start, so a check of only the first or
            // last character would be caught.
            for (const std::string& sign : {std::string(lineBreak), "■" + std::string(lineBreak),
                                            std::string(lineBreak) + "□"}) {
                std::istringstream in;
                std::ostringstream out;
                std::ostringstream err;
                EXPECT_EQ(RunCompanion({option, sign, "즐"}, in, out, err), 2) << name;
                EXPECT_EQ(out.str(), "") << name;
                EXPECT_TRUE(
                    err.str().starts_with("kkuuk-banner: option " + std::string(option) +
                                          " takes a string without a line break, not one holding " +
                                          std::string(name) + "\n"))
                    << err.str();
            }
        }
    }
    // Their neighbours are signs like any other.
    for (const std::string_view sign : {"\u2027", "\u202A", "\u0084", "\u0086", "\t", "\x0E"}) {
        // These lie just outside the refused values: tab and U+000E around U+000A to U+000D,
        // U+0084 and U+0086 around U+0085, U+2027 and U+202A around U+2028 and U+2029. Output also
        // fails the test if the sign is refused.
        EXPECT_EQ(Output({"--ink", sign, "즐"}), ReplaceAll(kJeul, "■", sign));
    }
}

TEST(Companion, HelpDocumentsEveryOption) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion({"--help"}, in, out, err), 0);
    for (const CompanionOption& option : CompanionOptionTable()) {
        // Builds the names as the help prints them: "-w, --width" for an option with a short name,
        // the long name alone for one without. The search puts two spaces in front, so a mention
        // in running text after one space does not count.
        std::string names = option.shortName != 0 ? std::string{'-', option.shortName, ','} : "";
        names += (names.empty() ? "" : " ") + std::string(option.longName);
        EXPECT_NE(out.str().find("  " + names), std::string::npos) << names;
    }
    // Listing the filters is a use of -F with its own line in the help, which the loop over the
    // option names does not check.
    EXPECT_NE(out.str().find("  -F list"), std::string::npos);
}

// Joins the pieces of a line until End and stores it behind its number, so a wrong number fails
// the comparison as a wrong text does. A line without text is stored too, as "2:".
class LineCollector final : public LineHandler {
public:
    void Feed(std::string_view piece) override { current_ += piece; }
    void End(long long number) override {
        lines.push_back(std::to_string(number) + ":" + current_);
        current_.clear();
    }
    std::vector<std::string> lines;

private:
    std::string current_;
};

// As getline and one CR dropped before each LF or the end, wherever the chunks are cut.
TEST(Companion, InputLinesDoNotDependOnWhereReadsEnd) {
    // The first CR goes with its LF, and the second line is empty once its own is dropped. The two
    // CRs before "c" stay, since no LF follows them. The last CR ends the input without an LF and
    // leaves an empty fourth line.
    const std::string input = "a\r\n\r\nb\r\rc\n\r";
    const std::vector<std::string> expected{"1:a", "2:", "3:b\r\rc", "4:"};
    // The 11 bytes allow 12 cuts, those at both ends giving an empty chunk. A cut at 2 parts a CR
    // from its LF, so the splitter cannot yet tell whether the CR belongs to the line.
    for (std::size_t cut = 0; cut <= input.size(); ++cut) {
        LineCollector collector;
        LineSplitter splitter;
        splitter.Split(std::string_view(input).substr(0, cut), collector);
        splitter.Split(std::string_view(input).substr(cut), collector);
        // The last line has no LF, so it is complete only when the splitter is told that the input
        // has ended.
        splitter.Finish(collector);
        EXPECT_EQ(collector.lines, expected) << "cut at " << cut;
    }
    LineCollector collector;
    LineSplitter splitter;
    // Here each CR comes in a chunk of its own, also the two in a row, which a single cut cannot
    // bring about.
    for (const char c : input) {
        splitter.Split(std::string_view(&c, 1), collector);
    }
    splitter.Finish(collector);
    EXPECT_EQ(collector.lines, expected) << "byte by byte";
}

}  // namespace
}  // namespace kkuuk
