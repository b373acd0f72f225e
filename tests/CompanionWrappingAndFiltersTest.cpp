/*
 * Runs the companion command line with width, justification and filter options and checks its
 * output, messages and exit status. Two tables of cases feed the shared CompanionTest suite, one
 * mostly with short banners and one with banners that reach past column 3000. The tests after them
 * compare the output with text they build themselves: padded lines, a banner filtered as a whole
 * grid, or a list of messages. The long strings are namespace constants, built once and shared by
 * the cases.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BannerTesting.h"
#include "CompanionCase.h"
#include "banner/Banner.h"
#include "cli/Companion.h"
#include "cli/Filters.h"
#include "cli/LineSplitter.h"
#include "cli/SignGrid.h"
#include "tests/support/CompanionStreams.h"
#include "tests/support/SignGrids.h"

namespace kkuuk {
namespace {

// Crop again and again crops no more.
std::string NinetyNineCrops() {
    std::string chain = "crop";
    for (int i = 1; i < 99; ++i) {
        chain += ":crop";
    }
    return chain;
}
// One below the limit of 100 filters. A further -F crop makes 100, which is accepted and prints
// the same as a single crop, while -F crop:crop makes 101 and must end with status 2. The limit
// therefore counts over all -F options together.
const std::string kNinetyNineCrops = NinetyNineCrops();

// A row holds the test's name, arguments, standard input, exit status, expected output and
// expected error text; an output starting with @ names a fixture. Rows that share a fixture prove
// two spellings equal, such as 180 and flip:flop. The largest int is 2147483647, so a width of
// 2000000000 is taken and 2147483648 refused. Names must be unique within the suite, since the
// lambda makes them the test names.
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
        CompanionCase{"WidthPastAnIntSaysTheLargest",
                      {"-w", "2147483648", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option -w takes a whole number from 0 to 2147483647, not "
                      "'2147483648'"},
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
        CompanionCase{"AHundredFiltersAreApplied",
                      Ascii({"-F", kNinetyNineCrops, "-F", "crop", "즐"}), "", 0,
                      "@companion/filter-crop.txt", ""},
        CompanionCase{"MoreThanAHundredFiltersAreAUsageError",
                      {"-F", kNinetyNineCrops, "-F", "crop:crop", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: at most 100 filters can be applied, not 101\n"},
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
// The space between the copies gives the wrapping test a place to break between two long pieces.
const std::string kLongTwice = kLong + " " + kLong;
// Only the run past column 3000 has ink here, so cropping must leave just that run. The count has
// to be high enough for the banner to reach that column.
const std::string kBlanks(700, ' ');

// The run of ink has to move with the filter: flip puts it first, and left turns it into rows. The
// same text as an argument and as a line of input must print the same fixture.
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
        // Leaves COLUMNS unset for the tests that follow, whatever it held before.
        unsetenv("COLUMNS");
    }
#endif
};

TEST(Companion, TerminalWidthIsColumnsOverTheSignWidth) {
    const ColumnsScope columns("40");
    const std::string wrappedAt20 = testing::ReadFixture("companion/wrap-at-space.txt");
    // 40 columns at 2 columns a sign leave 20 signs, so -t has to wrap just as -w 20 does.
    EXPECT_EQ(Output(Ascii({"-t", "--cell-width", "2", "즐 즐"})), wrappedAt20);
    // Here -t alone would give 40 / 1 = 40 signs, so the later -w 20 has to replace it.
    EXPECT_EQ(Output(Ascii({"-tl", "--cell-width=1", "-w", "20", "즐 즐"})), wrappedAt20)
        << "the last of -t and -w holds";
}

TEST(Companion, RightJustificationPadsEachLineToTheWidth) {
    std::string expected;
    for (const std::string& line : testing::FixtureLines("jeul-ascii.banner")) {
        // size() counts bytes, which equals signs because the ASCII fixture has one byte for each.
        // The subtraction is unsigned, so a fixture line must not be longer than 100,000.
        expected += std::string(100000 - line.size(), '.') + line + "\n";
    }
    EXPECT_EQ(Output(Ascii({"-r", "-w", "100000", "즐"})), expected);
}

// The banner drawn out in full and filtered as a whole grid, as a short banner always is.
std::string FilteredInFull(const std::string& text, const std::vector<const Filter*>& filters) {
    // Builds the reference: the banner's lines become a grid, the filters run over it in the order
    // given, and the rows are printed. The two signs passed to GridRow must be those that Ascii
    // makes the companion print, or no comparison could hold.
    MemoryView view;
    BuildBanner(text, view);
    const SignGrid grid = ApplyFilters(GridFromLines(view.Lines()), filters);
    std::string out;
    for (int y = 0; y < grid.Height(); ++y) {
        out += GridRow(grid, y, "#", ".") + "\n";
    }
    return out;
}

// Pairs are ordered and include a filter with itself, so n filters give n times n runs. The chain
// text and the pointer list must name the same two filters in the same order.
TEST(Companion, EveryPairOfFiltersKeepsTheInkRunOfALongBanner) {
    for (const Filter& first : AllFilters()) {
        for (const Filter& second : AllFilters()) {
            const std::string chain = std::string(first.name) + ":" + std::string(second.name);
            EXPECT_EQ(Output(Ascii({"-F", chain, kLong})), FilteredInFull(kLong, {&first, &second}))
                << chain;
        }
    }
}

// A text of 150 distinct characters without a glyph, each twice: the first 100 are named in
// order and the rest counted, drawn whole or wrapped into many banners.
TEST(Companion, NamesAHundredMissingCharactersAndCountsTheRest) {
    std::string text;
    std::string named;
    // The second round repeats the same 150 characters. A repeat must be neither named nor counted
    // again, so the summary says 150 - 100 = 50.
    for (int round = 0; round < 2; ++round) {
        for (char32_t c = 0xF0000; c < 0xF0000 + 150; ++c) {
            AppendUtf8(text, c);
            if (round == 0 && c < 0xF0000 + 100) {
                std::string character;
                AppendUtf8(character, c);
                named += "kkuuk-banner: text: no font has '" + character + "' (" +
                         CodePointName(c) + "); it is drawn as a box\n";
            }
        }
    }
    const std::string expected =
        named +
        "kkuuk-banner: text: 50 more characters that no font has are drawn as boxes; only the "
        "first 100 are named\n";
    // With -w 40 the text is split into many banners, and the limit of 100 names must still hold
    // for the whole text.
    for (const std::vector<std::string_view>& options :
         {std::vector<std::string_view>{}, std::vector<std::string_view>{"-w", "40"}}) {
        std::vector<std::string_view> arguments = options;
        arguments.push_back(text);
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        // A missing glyph is drawn as a box and is no failure, so the status stays 0.
        EXPECT_EQ(RunCompanion(arguments, in, out, err), 0);
        EXPECT_EQ(err.str(), expected) << options.size();
    }
}

}  // namespace
}  // namespace kkuuk
