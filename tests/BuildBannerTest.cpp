/*
 * Tests the whole conversion from text to lines of signs, as it reaches different views. Expected
 * lines come from a fixture, from widths measured on a TextSurface, or from TranscribeRows()
 * reading such a surface. RecordingView notes the calls a view receives, and RecordingBox stands
 * in for a window's text box behind CollectedView. The last tests feed TranscribeRows() with tiny
 * hand-made surfaces to settle which pixels count as ink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "BannerTesting.h"
#include "banner/internal/BuildBanner.h"
#include "banner/internal/CollectedView.h"
#include "tests/support/TextSurface.h"
#include "tests/support/TranscribeRows.h"

namespace kkuuk {
namespace {

using testing::Banner;
using testing::SignCount;

// Reads the line a sign at a time, so kInk and kPaper must be equally long. An empty line passes;
// callers check the length separately.
bool IsMadeOfSigns(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); i += kInk.size()) {
        const std::string_view sign = line.substr(i, kInk.size());
        if (sign != kInk && sign != kPaper) {
            return false;
        }
    }
    return line.size() % kInk.size() == 0;
}

std::string Repeat(std::string_view sign, std::size_t count) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        line += sign;
    }
    return line;
}

TEST(BuildBanner, DrawsJeulExactly) {
    EXPECT_EQ(Banner("즐"), testing::FixtureLines("jeul.banner"));
}

TEST(BuildBanner, GivesThirteenEqualLinesOfWidthPlusOneSigns) {
    for (const std::string_view text : {"즐", "꾸욱", "Hello, 세상!", "佈", "\u0E01", "a\tb"}) {
        const std::vector<std::string> lines = Banner(text);
        ASSERT_EQ(lines.size(), 13U) << text;
        // Measured apart from the conversion. Each line has one sign more than this width, so a
        // text 16 wide gives 17 signs.
        const std::size_t width = TextSurface(3000, 14).TextWidth(text);
        for (const std::string& line : lines) {
            EXPECT_TRUE(IsMadeOfSigns(line)) << text;
            EXPECT_EQ(SignCount(line), width + 1) << text;
        }
    }
}

TEST(BuildBanner, BlanksGivePaperOnly) {
    const std::size_t width = TextSurface(3000, 14).TextWidth("   ");
    // Without some width the expected lines would be a single sign, and the test would say little
    // about blanks.
    ASSERT_GT(width, 0U);
    EXPECT_EQ(Banner("   "), std::vector<std::string>(13, Repeat(kPaper, width + 1)));
}

// Records every call, to show what the view went through.
class RecordingView final : public OutputView {
public:
    // A clear is stored as the word "clear" and a line as its own text, in one list, so the order
    // between them can be checked too.
    void Clear() override { calls.emplace_back("clear"); }
    void AppendLine(std::string_view line) override { calls.emplace_back(line); }
    std::vector<std::string> calls;
};

TEST(BuildBanner, EmptyTextLeavesTheViewUntouched) {
    RecordingView view;
    BuildBanner("", view);
    EXPECT_TRUE(view.calls.empty());
}

TEST(BuildBanner, ClearsOnceThenAppendsThirteenLines) {
    RecordingView view;
    BuildBanner("즐", view);
    // One clear and thirteen lines.
    ASSERT_EQ(view.calls.size(), 14U);
    EXPECT_EQ(view.calls.front(), "clear");
    EXPECT_EQ(std::vector<std::string>(view.calls.begin() + 1, view.calls.end()), Banner("즐"));
}

// A window's box: what it was shown, and whether that replaced its text.
struct ShownText {
    std::string text;
    bool replaced = false;
    int shows = 0;
};
// Supplies what CollectedView uses of a box: the line end, Empty() and Show(). It writes into a
// ShownText held elsewhere, because the result is read after the view and its box are gone.
class RecordingBox {
public:
    static constexpr std::string_view kLineEnd = "\r\n";
    explicit RecordingBox(ShownText& shown) : shown_(shown) {}
    void Empty() { shown_.text.clear(); }
    void Show(std::string_view text, bool replace) {
        shown_.text = text;
        shown_.replaced = replace;
        ++shown_.shows;
    }

private:
    ShownText& shown_;
};

TEST(BuildBanner, WindowViewShowsTheLinesAsOneTextOnce) {
    // Each view first holds a line of its own, which the conversion clears; the short banners
    // are written over the buffer the wide one left.
    for (const std::string& text :
         std::vector<std::string>{std::string(400, 'M'), "즐", "꾸욱 즐"}) {
        ShownText shown;
        {
            // The inner block ends the view before shown is examined, so whatever it shows on
            // destruction is included.
            CollectedView<RecordingBox> view(shown);
            view.AppendLine("before");
            BuildBanner(text, view);
        }
        std::string expected;
        // Each line carries the box's line end, the last one as well.
        for (const std::string& line : Banner(text)) {
            expected += line + "\r\n";
        }
        EXPECT_EQ(shown.text, expected) << text;
        EXPECT_TRUE(shown.replaced);
        // The line "before" must not have been shown by itself on the way.
        EXPECT_EQ(shown.shows, 1);
    }
}

TEST(BuildBanner, WindowViewEndedByAFailureShowsTheLinesSoFar) {
    ShownText shown;
    try {
        CollectedView<RecordingBox> view(shown);
        view.AppendLine("one");
        // LineRoom(3) gives room for a line of exactly 3 bytes, which the caller fills in place
        // without a terminating null.
        std::memcpy(view.LineRoom(3), "two", 3);
        // Unwinding destroys the view, which still shows the two lines it holds. shown is declared
        // outside the try block so that it survives.
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(shown.text, "one\r\ntwo\r\n");
    // Nothing cleared the view, so its lines do not count as replacing the old text.
    EXPECT_FALSE(shown.replaced);
}

TEST(BuildBanner, SecondConversionReplacesTheFirstAndEmptyTextKeepsIt) {
    MemoryView view;
    BuildBanner("꾸욱", view);
    BuildBanner("즐", view);
    EXPECT_EQ(view.Lines(), Banner("즐"));
    // Empty text does not even clear, so the banner from the call before stays.
    BuildBanner("", view);
    EXPECT_EQ(view.Lines(), Banner("즐"));
}

TEST(BuildBanner, ColumnsFromThreeThousandOnAreInk) {
    const std::string blanks(1000, ' ');
    const std::size_t width = TextSurface(3000, 14).TextWidth(blanks);
    ASSERT_GE(width, 3000U);
    // Columns 1 to 2999 are paper and the rest ink: a width of 4000 makes 4001 signs, 2999 of
    // paper and 1002 of ink.
    const std::string expected = Repeat(kPaper, 2999) + Repeat(kInk, width + 1 - 2999);
    EXPECT_EQ(Banner(blanks), std::vector<std::string>(13, expected));
}

TEST(BuildBanner, RowsBelowThirteenAreCutAtHighResolution) {
    // 40 rows leave room for the glyph at 192 dpi, where it reaches below the 13 rows that
    // TranscribeRows() reads.
    TextSurface tall(3000, 40, 192);
    tall.DrawText(1, 1, "즐");
    MemoryView uncut;
    TranscribeRows(tall, tall.TextWidth("즐"), uncut);
    EXPECT_EQ(Banner("즐", 192), uncut.Lines());

    // Shows that something really was cut; if the glyph fitted into 13 rows, the comparison above
    // would prove nothing about cutting.
    bool inkBelowRow13 = false;
    for (int y = 14; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Compared with kBlack itself, so the value of a failed read does not pass for ink
            // here.
            inkBelowRow13 = inkBelowRow13 || tall.Pixel(x, y) == kBlack;
        }
    }
    EXPECT_TRUE(inkBelowRow13) << "the glyph grew past row 13";
}

// A surface of which only (1, 1) is ink.
struct OnePixelSurface {
    std::int32_t Pixel(int x, int y) const { return x == 1 && y == 1 ? kBlack : kWhite; }
};

TEST(TranscribeRows, MapsOnePixelToOneSign) {
    MemoryView view;
    // A width of 1 makes two signs a row: the ink at (1, 1) and one of paper after it.
    TranscribeRows(OnePixelSurface{}, 1, view);
    std::vector<std::string> expected(13, Repeat(kPaper, 2));
    expected[0] = std::string(kInk) + std::string(kPaper);
    EXPECT_EQ(view.Lines(), expected);
}

// Colour values of 0 or less are ink: black and the -1 of a failed read; all else is paper.
struct ColourRowSurface {
    std::vector<std::int32_t> row;
    // Columns count from 1, and at() throws for one outside the row, so reading too far fails the
    // test.
    std::int32_t Pixel(int x, int y) const { return y == 1 ? row.at(x - 1) : kWhite; }
};

TEST(TranscribeRows, InkIsZeroOrLess) {
    MemoryView view;
    // A width of 4 reads five columns, one for each colour. The last, 0x00000001, is the smallest
    // value above 0 and must still be paper.
    TranscribeRows(ColourRowSurface{{kBlack, kNoPixel, kWhite, 0x00808080, 0x00000001}}, 4, view);
    EXPECT_EQ(view.Lines()[0], std::string(kInk) + std::string(kInk) + Repeat(kPaper, 3));
}

}  // namespace
}  // namespace kkuuk
