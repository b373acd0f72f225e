#include <gtest/gtest.h>

#include <sstream>

#include "BannerTesting.h"
#include "cli/Companion.h"
#include "cli/Filters.h"
#include "cli/LineSplitter.h"
#include "cli/SignGrid.h"
#include "tests/support/CompanionStreams.h"
#include "tests/support/SignGrids.h"

namespace kkuuk {
namespace {

struct CompanionCase {
    const char* rule;
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string output;       // exact standard output, or a fixture's name after "@"
    std::string errorPrefix;  // what standard error begins with

    friend void PrintTo(const CompanionCase& c, std::ostream* out) { *out << c.rule; }
};

std::string ExpectedOutput(const std::string& output) {
    return output.starts_with('@') ? testing::ReadFixture(output.substr(1)) : output;
}

class CompanionTest : public ::testing::TestWithParam<CompanionCase> {};

TEST_P(CompanionTest, PrintsAndExitsAsDocumented) {
    const CompanionCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion(c.arguments, in, out, err), c.status);
    EXPECT_EQ(out.str(), ExpectedOutput(c.output));
    EXPECT_TRUE(err.str().starts_with(c.errorPrefix)) << err.str();
    EXPECT_EQ(err.str().empty(), c.errorPrefix.empty()) << err.str();
}

const std::string kJeul = testing::ReadFixture("jeul.banner");

std::string WithCrLf(const std::string& lines) {
    std::string out;
    for (const char c : lines) {
        out += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return out;
}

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
const std::string kTooLongSign(65, '#');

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
        CompanionCase{"VersionPrintsTheVersion", {"--version"}, "", 0, "kkuuk-banner 1.0.0\n", ""}),
    [](const auto& info) { return std::string(info.param.rule); });

// The cases of wrapping and filters draw with ASCII signs so that their fixtures read easily.
std::vector<std::string_view> Ascii(std::vector<std::string_view> arguments) {
    arguments.insert(arguments.begin(), {"--ink", "#", "--paper", "."});
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    WrappingAndFilters, CompanionTest,
    ::testing::Values(
        CompanionCase{"WrapBreaksAtASpace", Ascii({"-w", "20", "즐 즐"}), "", 0,
                      "@companion/wrap-at-space.txt", ""},
        CompanionCase{"WrapSplitsAWideWordAndJustifiesRight", Ascii({"-w30", "-r", "즐즐즐"}), "",
                      0, "@companion/word-split-right.txt", ""},
        CompanionCase{"WidthZeroNeverWraps", {"-w", "0", "즐"}, "", 0, "@jeul.banner", ""},
        CompanionCase{
            "HugeWidthPadsNothingOnTheLeft", {"-w", "2000000000", "즐"}, "", 0, "@jeul.banner", ""},
        CompanionCase{"WidthMustBeAWholeNumber",
                      {"-w", "abc", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option -w takes a whole number of 0 or more, not 'abc'"},
        CompanionCase{"NegativeWidthIsAUsageError",
                      {"--width=-1", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --width takes a whole number of 0 or more"},
        CompanionCase{"CropRemovesEmptyEdges", Ascii({"-F", "crop", "즐"}), "", 0,
                      "@companion/filter-crop.txt", ""},
        CompanionCase{"FlipMirrors", Ascii({"-F", "flip", "즐"}), "", 0,
                      "@companion/filter-flip.txt", ""},
        CompanionCase{"FlopTurnsUpsideDown", Ascii({"-Fflop", "즐"}), "", 0,
                      "@companion/filter-flop.txt", ""},
        CompanionCase{"HalfTurnIsFlipAndFlop", Ascii({"-F", "flip:flop", "즐"}), "", 0,
                      "@companion/filter-180.txt", ""},
        CompanionCase{"HalfTurnHasItsName", Ascii({"-F", "180", "즐"}), "", 0,
                      "@companion/filter-180.txt", ""},
        CompanionCase{"LeftTurnsCounterClockwise", Ascii({"--filter", "left", "즐"}), "", 0,
                      "@companion/filter-left.txt", ""},
        CompanionCase{"RightTurnsClockwise", Ascii({"-F", "right", "즐"}), "", 0,
                      "@companion/filter-right.txt", ""},
        CompanionCase{"BorderAddsARingOfInk", Ascii({"-F", "border", "즐"}), "", 0,
                      "@companion/filter-border.txt", ""},
        CompanionCase{"ChainAppliesInOrder", Ascii({"-F", "crop:border", "즐"}), "", 0,
                      "@companion/filter-crop-border.txt", ""},
        CompanionCase{"RepeatedFiltersChain", Ascii({"-F", "crop", "-F", "border", "즐"}), "", 0,
                      "@companion/filter-crop-border.txt", ""},
        CompanionCase{"UnknownFilterIsNamed",
                      {"-F", "crop:sparkle", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: unknown filter 'sparkle' (see -F list)"},
        CompanionCase{
            "FilterListNamesEveryFilter", {"-F", "list"}, "", 0, "@companion/filter-list.txt", ""},
        CompanionCase{"MissingGlyphIsNamedAndStillDrawn",
                      {"\u0E01"},
                      "",
                      0,
                      "@companion/missing.txt",
                      "kkuuk-banner: text: no font has '\u0E01' (U+0E01); it is drawn as a box\n"}),
    [](const auto& info) { return std::string(info.param.rule); });

// Past its 3000th column a banner is all ink, however the filters turn it.
const std::string kLong = testing::ReadFixture("companion/long-text.txt");
const std::string kLongTwice = kLong + " " + kLong;
const std::string kBlanks(700, ' ');

INSTANTIATE_TEST_SUITE_P(
    LongBanners, CompanionTest,
    ::testing::Values(
        CompanionCase{"LongLineEndsInInk", Ascii({kLong}), "", 0, "@companion/long.txt", ""},
        CompanionCase{"LongLineFromInput", Ascii({}), kLong + "\n", 0, "@companion/long.txt", ""},
        CompanionCase{"CropKeepsTheInkRun", Ascii({"-F", "crop", kLong}), "", 0,
                      "@companion/long-crop.txt", ""},
        CompanionCase{"FlipPutsTheInkRunFirst", Ascii({"-F", "flip", kLong}), "", 0,
                      "@companion/long-flip.txt", ""},
        CompanionCase{"HalfTurn", Ascii({"-F", "180", kLong}), "", 0, "@companion/long-180.txt",
                      ""},
        CompanionCase{"LeftTurnsTheRunIntoRows", Ascii({"-F", "left", kLong}), "", 0,
                      "@companion/long-left.txt", ""},
        CompanionCase{"RowsOfInkCropAndFrame", Ascii({"-F", "right:crop:border", kLong}), "", 0,
                      "@companion/long-right-crop-border.txt", ""},
        CompanionCase{"BlanksCropToTheirInkRun", Ascii({"-F", "flop:crop", kBlanks}), "", 0,
                      "@companion/long-blank-flop-crop.txt", ""},
        CompanionCase{"WrappedLongPiecesCentreAndFrame",
                      Ascii({"-w", "3100", "-c", "-F", "border", kLongTwice}), "", 0,
                      "@companion/long-wrap-center-border.txt", ""}),
    [](const auto& info) { return std::string(info.param.rule); });

// Sets COLUMNS for one test.
class ColumnsScope {
public:
#ifdef _WIN32
    explicit ColumnsScope(const char* columns) {
        _putenv_s("COLUMNS", columns);
    }
    ~ColumnsScope() {
        _putenv_s("COLUMNS", "");
    }
#else
    explicit ColumnsScope(const char* columns) {
        setenv("COLUMNS", columns, 1);
    }
    ~ColumnsScope() {
        unsetenv("COLUMNS");
    }
#endif
};

std::string Output(const std::vector<std::string_view>& arguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion(arguments, in, out, err), 0) << err.str();
    return out.str();
}

TEST(Companion, TerminalWidthIsColumnsOverTheSignWidth) {
    const ColumnsScope columns("40");
    const std::string wrappedAt20 = testing::ReadFixture("companion/wrap-at-space.txt");
    EXPECT_EQ(Output(Ascii({"-t", "--cell-width", "2", "즐 즐"})), wrappedAt20);
    EXPECT_EQ(Output(Ascii({"-tl", "--cell-width=1", "-w", "20", "즐 즐"})), wrappedAt20)
        << "the last of -t and -w holds";
}

TEST(Companion, RightJustificationPadsEachLineToTheWidth) {
    std::string expected;
    for (const std::string& line : testing::FixtureLines("jeul-ascii.banner")) {
        expected += std::string(100000 - line.size(), '.') + line + "\n";
    }
    EXPECT_EQ(Output(Ascii({"-r", "-w", "100000", "즐"})), expected);
}

TEST(Companion, HelpDocumentsEveryOption) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion({"--help"}, in, out, err), 0);
    for (const char* option :
         {"--ink", "--paper", "--dpi", "--crlf", "-w, --width", "-t, --termwidth", "--cell-width",
          "-l, --left", "-c, --center", "-r, --right", "-F, --filter", "-F list", "-h, --help",
          "--version"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
}

// The banner drawn out in full and filtered as a whole grid, as a short banner always is.
std::string FilteredInFull(const std::string& text, const std::vector<const Filter*>& filters) {
    MemoryView view;
    BuildBanner(text, view);
    const SignGrid grid = ApplyFilters(GridFromLines(view.Lines()), filters);
    std::string out;
    for (int y = 0; y < grid.Height(); ++y) {
        out += GridRow(grid, y, "#", ".") + "\n";
    }
    return out;
}

TEST(Companion, EveryPairOfFiltersKeepsTheInkRunOfALongBanner) {
    for (const Filter& first : AllFilters()) {
        for (const Filter& second : AllFilters()) {
            const std::string chain = std::string(first.name) + ":" + std::string(second.name);
            EXPECT_EQ(Output(Ascii({"-F", chain, kLong})), FilteredInFull(kLong, {&first, &second}))
                << chain;
        }
    }
}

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
    const std::string input = "a\r\n\r\nb\r\rc\n\r";
    const std::vector<std::string> expected{"1:a", "2:", "3:b\r\rc", "4:"};
    for (std::size_t cut = 0; cut <= input.size(); ++cut) {
        LineCollector collector;
        LineSplitter splitter;
        splitter.Split(std::string_view(input).substr(0, cut), collector);
        splitter.Split(std::string_view(input).substr(cut), collector);
        splitter.Finish(collector);
        EXPECT_EQ(collector.lines, expected) << "cut at " << cut;
    }
    LineCollector collector;
    LineSplitter splitter;
    for (const char c : input) {
        splitter.Split(std::string_view(&c, 1), collector);
    }
    splitter.Finish(collector);
    EXPECT_EQ(collector.lines, expected) << "byte by byte";
}

}  // namespace
}  // namespace kkuuk
