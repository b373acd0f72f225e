/*
 * Checks the drawing of banners and the writing of their rows against slower, plainer readings of
 * the same picture. PixelBanner() reads a text surface pixel by pixel and serves as the reference
 * for Banner(), which runs the real conversion. DrawInPieces() and Rows() work on BannerDrawing
 * directly: text goes in through Append(), Finish() gives a BannerImage, and a SignWriter turns
 * its rows into signs. With these the tests vary the characters, the resolution, the splitting of
 * the input, the memory drawn into, and the signs and ranges written.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BannerTesting.h"
#include "banner/internal/BannerDrawing.h"
#include "banner/internal/GlyphSource.h"
#include "banner/internal/SignWriter.h"
#include "banner/internal/Signs.h"
#include "banner/strike/CodePage949.h"
#include "tests/support/TextSurface.h"
#include "tests/support/TranscribeRows.h"
#include "tests/support/WholeText.h"

namespace kkuuk {
namespace {

using testing::Banner;

// The banner read from a text surface one Pixel at a time.
std::vector<std::string> PixelBanner(std::string_view text, int dpi = kDefaultDpi) {
    // The surface has the fixed size of kSurfaceWidth by kSurfaceHeight whatever the text, so wide
    // text runs past its edge here too.
    TextSurface surface(kSurfaceWidth, kSurfaceHeight, dpi);
    surface.DrawText(1, 1, text);
    MemoryView view;
    TranscribeRows(surface, surface.TextWidth(text), view);
    return view.Lines();
}

// Every character of code page 949 as UTF-8, the ASCII ones and the double-byte ones, as the C
// library's converter reads its byte sequences.
std::vector<std::string> CodePage949Characters() {
    struct Close {
        void operator()(iconv_t cd) const { iconv_close(cd); }
    };
    std::vector<std::string> characters;
    iconv_t opened = iconv_open("UTF-8", "CP949");
    // iconv_open reports failure as -1, not null, so this is tested before the unique_ptr takes
    // the handle; it would otherwise pass -1 to iconv_close.
    if (reinterpret_cast<std::intptr_t>(opened) == -1) {
        ADD_FAILURE() << "iconv lacks CP949";
        return characters;
    }
    const std::unique_ptr<void, Close> cd(opened);
    const auto convert = [&](std::string bytes) {
        // Ample for one character, which takes at most 4 bytes in UTF-8.
        char out[8];
        char* in = bytes.data();
        char* next = out;
        std::size_t inLeft = bytes.size();
        std::size_t outLeft = sizeof out;
        // Null arguments put the converter back into its initial state, so a sequence that failed
        // cannot affect the next.
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
        // A sequence the converter refuses is left out of the list. On success next points just
        // past the last byte written, so out to next is the character.
        if (iconv(cd.get(), &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) {
            characters.emplace_back(out, next);
        }
    };
    for (const std::string& bytes : CodePage949Sequences()) {
        convert(bytes);
    }
    return characters;
}

TEST(BannerDrawing, RowAtATimeEqualsPixelByPixelOverCodePage949) {
    const std::vector<std::string> characters = CodePage949Characters();
    // Stops the test when the list is short or empty, since the loop below would then pass having
    // compared little or nothing.
    ASSERT_EQ(characters.size(), 95U + 17048U);
    // Each character alone, then runs of them side by side, which put every glyph at
    // other bit offsets and across the end of the surface.
    std::string run;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        ASSERT_EQ(Banner(characters[i]), PixelBanner(characters[i])) << characters[i];
        run += characters[i];
        // Runs are 257 characters long: the first ends at i = 256, the second at i = 513, and the
        // 17143 characters fill 66 of them.
        if (i % 257 == 256) {
            ASSERT_EQ(Banner(run), PixelBanner(run)) << "run ending at " << characters[i];
            run.clear();
        }
    }
}

TEST(BannerDrawing, RowAtATimeEqualsPixelByPixelAtOtherResolutions) {
    // Hangul and ASCII are joined by U+0E01, for which there is no glyph, and by 180 Ms that make
    // the text long.
    const std::string text = "즐 꾸욱 Hello, 세상! 佈\u0E01 " + std::string(180, 'M') + "꾸욱";
    for (const int dpi : {72, 120, 144, 192}) {
        EXPECT_EQ(Banner(text, dpi), PixelBanner(text, dpi)) << dpi << " dpi";
    }
}

// What a drawing yields, gathered so that a single comparison covers the rows, the first invalid
// offset and the missing characters.
struct Drawn {
    std::vector<std::string> rows;
    std::optional<long long> firstInvalid;
    std::vector<char32_t> missing;
    bool operator==(const Drawn&) const = default;
};

// Draws text fed in pieces of the given sizes, the last piece taking what is left.
Drawn DrawInPieces(std::string_view text, const std::vector<std::size_t>& sizes) {
    BannerDrawing drawing(kDefaultDpi);
    for (const std::size_t size : sizes) {
        // Bounded by what is left, so a size larger than the remaining text takes the rest and
        // remove_prefix stays within range.
        const std::size_t taken = std::min(size, text.size());
        drawing.Append(text.substr(0, taken));
        text.remove_prefix(taken);
    }
    // With no sizes this appends the whole text at once; when the sizes used it all up, it appends
    // an empty piece, which must change nothing.
    drawing.Append(text);
    const BannerImage image = drawing.Finish();
    // Asked after Finish(), when no further bytes can complete a sequence left open at the end of
    // the text.
    Drawn drawn{{}, drawing.FirstInvalidUtf8(), drawing.CharactersWithoutGlyph()};
    const SignWriter writer(kInk, kPaper);
    for (int row = 1; row <= kBannerRows; ++row) {
        image.AppendRow(drawn.rows.emplace_back(), row, writer);
    }
    return drawn;
}

TEST(BannerDrawing, PiecesSplitAnywhereDrawAsTheWholeText) {
    // Decomposed jamo, an invalid byte, a four-byte sequence, fallback and missing glyphs.
    const std::string text =
        "즐\u110C\u1173\u11AF a\xC0\xAF\u1100\u1161\xF0\x9F\x98\x80佈\u0E01\u0E02\u0E01 \xEC\xA6";
    const Drawn whole = DrawInPieces(text, {});
    ASSERT_EQ(whole.rows, Banner(text));
    // The first syllable and the three jamo take 3 bytes each, which is 12; the blank is byte 12,
    // the "a" byte 13, and the invalid \xC0 byte 14.
    EXPECT_EQ(whole.firstInvalid, 14);
    EXPECT_EQ(whole.missing, CharactersWithoutGlyph(text));
    // Listed in order of first appearance and without repeats: \xF0\x9F\x98\x80 is U+1F600, and
    // U+0E01 appears twice in the text but once here.
    EXPECT_EQ(whole.missing, (std::vector<char32_t>{0x1F600, 0x0E01, 0x0E02}));
    // From 1 to size - 1, so both pieces hold at least one byte and each place inside a multi-byte
    // sequence is tried.
    for (std::size_t split = 1; split < text.size(); ++split) {
        ASSERT_EQ(DrawInPieces(text, {split}), whole) << "split at " << split;
    }
    ASSERT_EQ(DrawInPieces(text, std::vector<std::size_t>(text.size(), 1)), whole) << "bytewise";
}

TEST(BannerDrawing, ReportsNoInvalidOffsetForValidText) {
    BannerDrawing drawing(kDefaultDpi);
    drawing.Append("즐");
    EXPECT_EQ(drawing.FirstInvalidUtf8(), std::nullopt);
}

TEST(BannerDrawing, ATextCutInsideASequenceIsInvalidWhereItStarts) {
    // The cut sequence starts at byte 2 of the first text and at byte 0 of the second. The first
    // piece of one byte also splits the second text inside its sequence.
    for (const std::string text : {"ab\xEC\xA6", "\xF0\x9F\x98"}) {
        EXPECT_EQ(DrawInPieces(text, {1}).firstInvalid, FirstInvalidUtf8(text).value()) << text;
    }
}

TEST(BannerDrawing, ColumnsFromThreeThousandOnAreInkHoweverWide) {
    BannerDrawing drawing(kDefaultDpi);
    const std::string blanks(4096, ' ');
    for (int i = 0; i < 64; ++i) {
        drawing.Append(blanks);
    }
    const BannerImage image = drawing.Finish();
    const long long width = image.SignCount() - 1;
    // 262144 blanks in all, each piece adding its full width even far beyond the drawn columns.
    // The surface of size 0 by 0 serves for measuring alone.
    EXPECT_EQ(width, 64LL * TextSurface(0, 0).TextWidth(blanks));
    for (int row = 1; row <= kBannerRows; ++row) {
        // Blanks leave no ink of their own, so the change from paper at 2999 to ink at 3000 can
        // come from the column rule alone. The last sign is at width + 1.
        EXPECT_FALSE(image.IsInk(row, 2999));
        EXPECT_TRUE(image.IsInk(row, 3000));
        EXPECT_TRUE(image.IsInk(row, width + 1));
    }
}

// The rows of image in the default signs.
std::vector<std::string> Rows(const BannerImage& image) {
    const SignWriter writer(kInk, kPaper);
    std::vector<std::string> rows(kBannerRows);
    for (int row = 1; row <= kBannerRows; ++row) {
        // Rows are numbered from 1, the vector from 0.
        image.AppendRow(rows[static_cast<std::size_t>(row - 1)], row, writer);
    }
    return rows;
}

// Whatever the banner before left in the memory, down to ink in every word of every row.
TEST(BannerDrawing, InTheMemoryOfAUsedBannerDrawsAsAFreshOne) {
    // 900 characters with a solid square in each group leave plenty of old ink behind for the
    // texts that follow.
    BannerDrawing first(kDefaultDpi);
    for (int i = 0; i < 300; ++i) {
        first.Append("즐■W");
    }
    BannerImage used = first.Finish();
    for (const std::string_view text : {"Hi", "", "즐", "Hello, World"}) {
        // The image gives its memory to the new drawing and is assigned again from Finish(), so
        // each text is drawn over what the one before it left.
        BannerDrawing drawing(kDefaultDpi, std::move(used));
        drawing.Append(text);
        used = drawing.Finish();
        // PixelBanner() is the reference because one of the texts is empty, for which
        // BuildBanner() writes no lines at all.
        EXPECT_EQ(Rows(used), PixelBanner(text)) << text;
        // Old ink must not show through in columns past the end of the new, shorter banner.
        EXPECT_FALSE(used.IsInk(1, used.SignCount() + 64)) << text;
    }
}

// Rows written with other signs, or in pieces, read as the banner's own.
std::string Translate(std::string_view line, std::string_view ink, std::string_view paper) {
    std::string out;
    // Steps over the line a sign at a time, which relies on kInk and kPaper having the same number
    // of bytes. Whatever is not kInk counts as paper.
    for (std::size_t i = 0; i < line.size(); i += kInk.size()) {
        out += line.substr(i, kInk.size()) == kInk ? ink : paper;
    }
    return out;
}

TEST(BannerImage, WritesAnyRangeOfARowWithAnySigns) {
    const std::string text = std::string(300, 'M') + "꾸욱";  // past column 3000
    const std::vector<std::string> lines = Banner(text);
    BannerDrawing drawing(kDefaultDpi);
    drawing.Append(text);
    const BannerImage image = drawing.Finish();
    const long long signs = image.SignCount();
    // The ranges below start at columns up to 3001 and use signs - 3000 as a count, which has to
    // be positive.
    ASSERT_GT(signs, 3000);
    // Ink and paper differ in length in two of the pairs: "■" is 3 bytes against 2 blanks, and an
    // empty ink stands against "o". The bytes of a row then depend on how much of it is ink.
    for (const auto& [ink, paper] :
         {std::pair<std::string, std::string>{"#", "."}, {"■", "  "}, {"", "o"}, {"[x]", "[ ]"}}) {
        const SignWriter writer(ink, paper);
        for (int row = 1; row <= kBannerRows; ++row) {
            const std::string expected = Translate(lines[row - 1], ink, paper);
            std::string whole;
            image.AppendRow(whole, row, writer);
            ASSERT_EQ(whole, expected) << ink << paper << " row " << row;
            // First column and count, with columns from 1: {5, 3} is columns 5 to 7. {2990, 20}
            // runs across column 3000, {3001, signs - 3000} ends exactly at the last sign, and {7,
            // 0} must write nothing.
            for (const auto& [first, count] : {std::pair<long long, long long>{1, 7},
                                               {5, 3},
                                               {13, 100},
                                               {2990, 20},
                                               {3001, signs - 3000},
                                               {signs, 1},
                                               {7, 0}}) {
                std::string piece;
                image.AppendRow(piece, row, writer, first, count);
                std::string wanted;
                // Builds the expected piece from IsInk() one column at a time, apart from the
                // range code being tested.
                for (long long column = first; column < first + count; ++column) {
                    wanted += writer.Sign(image.IsInk(row, column));
                }
                ASSERT_EQ(piece, wanted) << first << "+" << count;
            }
        }
    }
}

// All rows at once, each of a length from a few signs to past the surface's edge, with gaps
// between them that stay as they were.
TEST(BannerImage, WritesAllRowsAtOnceAsRowByRow) {
    for (const std::string& text :
         {std::string("i"), std::string("Hi"), std::string("Hello 1234"),
          std::string(30, 'M') + "꾸욱", std::string(300, 'M') + "꾸욱"}) {
        BannerDrawing drawing(kDefaultDpi);
        drawing.Append(text);
        const BannerImage image = drawing.Finish();
        for (const auto& [ink, paper] : {std::pair<std::string, std::string>{"#", "."},
                                         {"ab", "cd"},
                                         {std::string(kInk), std::string(kPaper)},
                                         {"<ink>", "<pap>"}}) {
            const SignWriter writer(ink, paper);
            // Ink and paper have equal lengths in each of these pairs, so one RowSize() fits all
            // rows.
            ASSERT_TRUE(writer.WritesInPlace());
            const std::size_t size = image.RowSize(writer);
            // Two bytes more than a row needs. They are filled with '|' beforehand, so a row
            // written too long would overwrite them and fail the comparison.
            const std::size_t pitch = size + 2;
            std::string rows(kBannerRows * pitch, '|');
            image.WriteRows(rows.data(), pitch, writer);
            std::string expected;
            for (int row = 1; row <= kBannerRows; ++row) {
                image.AppendRow(expected, row, writer);
                expected += "||";
            }
            ASSERT_EQ(rows, expected) << text.size() << " characters, " << ink << paper;
        }
    }
}

TEST(BannerImage, IsInkAgreesWithTheBanner) {
    const std::vector<std::string> lines = Banner("꾸욱 즐");
    BannerDrawing drawing(kDefaultDpi);
    drawing.Append("꾸욱 즐");
    const BannerImage image = drawing.Finish();
    for (int row = 1; row <= kBannerRows; ++row) {
        for (long long column = 1; column <= image.SignCount(); ++column) {
            // Column 1 is at byte 0, and column n at (n - 1) times the size of a sign.
            const std::string_view sign =
                std::string_view(lines[row - 1]).substr((column - 1) * kInk.size(), kInk.size());
            ASSERT_EQ(image.IsInk(row, column), sign == kInk) << row << ", " << column;
        }
    }
}

}  // namespace
}  // namespace kkuuk
