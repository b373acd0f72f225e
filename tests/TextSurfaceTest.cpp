#include <gtest/gtest.h>

#include "FontFiles.h"
#include "GlyphSource.h"
#include "TextSurface.h"

namespace kkuuk {
namespace {

TEST(TextSurface, StartsAllWhite) {
    const TextSurface surface(3000, 14);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 3000; ++x) {
            ASSERT_EQ(surface.Pixel(x, y), kWhite) << "at " << x << ", " << y;
        }
    }
}

TEST(TextSurface, ReadsNoPixelOutside) {
    const TextSurface surface(3000, 14);
    for (const auto& [x, y] : {std::pair{3000, 0}, {0, 14}, {-1, 0}, {0, -1}, {3000, 14}}) {
        EXPECT_EQ(surface.Pixel(x, y), kNoPixel) << "at " << x << ", " << y;
    }
}

TEST(TextSurface, DrawsOnlyBlackOnWhiteAndLeavesRowAndColumnZero) {
    TextSurface surface(3000, 14);
    surface.DrawText(1, 1, "꾸욱 Kalmuth 佈");
    int ink = 0;
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 3000; ++x) {
            const std::int32_t pixel = surface.Pixel(x, y);
            ASSERT_TRUE(pixel == kWhite || pixel == kBlack) << "at " << x << ", " << y;
            ink += pixel == kBlack;
            if (x == 0 || y == 0) {
                ASSERT_EQ(pixel, kWhite) << "at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(ink, 100);
}

TEST(TextSurface, MeasuresTheSumOfRoundedAdvances) {
    const TextSurface surface(3000, 14);
    EXPECT_EQ(surface.TextWidth(""), 0);
    EXPECT_EQ(surface.TextWidth("즐"), 12);
    EXPECT_EQ(surface.TextWidth("즐즐즐"), 36);
    EXPECT_EQ(surface.TextWidth("즐\x01\x7F"), 12) << "controls take no width";
}

TEST(TextSurface, FontGrowsWithTheResolution) {
    EXPECT_EQ(FontPixelSize(96), 12);
    EXPECT_EQ(FontPixelSize(120), 15);
    EXPECT_EQ(FontPixelSize(144), 18);
    EXPECT_GT(TextSurface(3000, 14, 144).TextWidth("즐"), 12);
}

TEST(TextSurface, RefusesANegativeSize) {
    EXPECT_THROW(TextSurface(-1, 14), std::invalid_argument);
}

TEST(GlyphSource, RasterisesEachGlyphOncePerProcess) {
    GlyphSource glyphs(MainFontPath());
    TextSurface(3000, 14, kDefaultDpi, glyphs).DrawText(1, 1, "꾸욱꾸욱");
    const std::size_t afterFirst = glyphs.RasterisedCount();
    TextSurface(3000, 14, kDefaultDpi, glyphs).DrawText(1, 1, "꾸욱꾸욱");
    EXPECT_EQ(afterFirst, 2U);
    EXPECT_EQ(glyphs.RasterisedCount(), afterFirst);
}

TEST(GlyphSource, LeavesFontconfigAloneWhileGalmuriCoversTheText) {
    GlyphSource glyphs(MainFontPath());
    TextSurface(3000, 14, kDefaultDpi, glyphs).DrawText(1, 1, "즐 꾸욱 Hello ■□");
    EXPECT_FALSE(glyphs.IsFallbackStarted());
}

TEST(FontFace, NamesTheFileAndFreeTypesReasonWhenItCannotLoad) {
    const std::string notAFont = std::string(KKUUK_FIXTURE_DIR) + "/jeul.banner";
    for (const auto& [path, reason] :
         {std::pair<std::string, std::string>{"/nonexistent/Galmuri11.ttf", "cannot open resource"},
          {notAFont, "unknown file format"}}) {
        try {
            GlyphSource glyphs(path);
            ADD_FAILURE() << path << " loaded as a font";
        } catch (const FontError& error) {
            EXPECT_EQ(error.what(), "Cannot load font '" + path + "': " + reason);
        }
    }
}

}  // namespace
}  // namespace kkuuk
