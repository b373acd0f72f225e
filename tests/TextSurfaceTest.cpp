/*
 * Checks text drawing from the surface down to the font: pixel bounds and colours, text widths,
 * reuse of glyphs between surfaces, when fallback fonts are started, and the message for a font
 * that cannot be loaded. Tests that watch the glyphs build their own GlyphSource and hand it to
 * the surface. The last test goes to FreeType directly and compares bitmaps made with and without
 * the auto-hinter.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "banner/internal/FontFace.h"
#include "banner/internal/FontFiles.h"
#include "banner/internal/FreeTypeGlyphs.h"
#include "banner/internal/GlyphSource.h"
#include "tests/support/NotedFallbackFonts.h"
#include "tests/support/ObservedRasteriser.h"
#include "tests/support/TextSurface.h"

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
    // Valid pixels run from 0 to 2999 and from 0 to 13, so the first four points are each one step
    // past a different edge and the last is past two.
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
    // Without this bound a surface that stayed white would pass the checks above.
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
    // The size is in proportion to the resolution: 12 * 120 / 96 = 15 and 12 * 144 / 96 = 18.
    EXPECT_EQ(FontPixelSize(96), 12);
    EXPECT_EQ(FontPixelSize(120), 15);
    EXPECT_EQ(FontPixelSize(144), 18);
    EXPECT_GT(TextSurface(3000, 14, 144).TextWidth("즐"), 12);
}

TEST(TextSurface, RefusesANegativeSize) {
    EXPECT_THROW(TextSurface(-1, 14), std::invalid_argument);
}

TEST(GlyphSource, RasterisesEachGlyphOncePerProcess) {
    // Declared before the glyph source so that it outlives the rasteriser that counts into it.
    std::size_t made = 0;
    GlyphSource glyphs(
        std::make_unique<ObservedRasteriser>(OpenGlyphRasteriser(MainFontPath()), made));
    TextSurface(3000, 14, kDefaultDpi, glyphs).DrawText(1, 1, "꾸욱꾸욱");
    const std::size_t afterFirst = made;
    TextSurface(3000, 14, kDefaultDpi, glyphs).DrawText(1, 1, "꾸욱꾸욱");
    // The text has four syllables but only two different ones, so two glyphs are made; the second
    // surface shares the source and adds none.
    EXPECT_EQ(afterFirst, 2U);
    EXPECT_EQ(made, afterFirst);
}

TEST(GlyphSource, LeavesFontconfigAloneWhileGalmuriCoversTheText) {
    GlyphSource glyphs(OpenFreeTypeGlyphs(MainFontPath(), NotedFallbackFonts()));
    TextSurface(3000, 14, kDefaultDpi, glyphs).DrawText(1, 1, "즐 꾸욱 Hello ■□");
    EXPECT_FALSE(fallbackStarted);
}

TEST(FontFace, NamesTheFileAndWhyWhenItCannotLoad) {
    // This file can be opened, so the failure has to come from its content.
    const std::string notAFont = std::string(KKUUK_FIXTURE_DIR) + "/jeul.banner";
    for (const auto& [path, reason] :
         {std::pair<std::string, std::string>{"/nonexistent/Galmuri11.ttf", std::strerror(ENOENT)},
          {KKUUK_FIXTURE_DIR, "it is a folder, not a font file"},
          {notAFont, "unknown file format"}}) {
        try {
            GlyphSource glyphs(path);
            // ADD_FAILURE notes the failure without leaving the loop, so the other paths are still
            // tried.
            ADD_FAILURE() << path << " loaded as a font";
        } catch (const FontError& error) {
            // The right side is a std::string, so the characters are compared and not two
            // pointers.
            EXPECT_EQ(error.what(),
                      std::string("Cannot load font '").append(path).append("': ").append(reason));
        }
    }
}

}  // namespace
}  // namespace kkuuk

namespace kkuuk {
namespace {

// Galmuri is drawn without the auto-hinter at whole multiples of its 12-pixel em, on the
// grounds that the auto-hinter changes nothing there. This holds the font to that.
std::vector<std::uint8_t> MonoBitmap(FT_Face face, char32_t c, FT_Int32 extraFlags) {
    // ASSERT_EQ would not compile here, as it needs a function that returns void.
    EXPECT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | extraFlags), 0);
    const FT_GlyphSlot slot = face->glyph;
    // Placement and advance go in first, so glyphs with equal ink but different positions still
    // differ. The advance is in 64ths of a pixel: 768 >> 6 = 12. FreeType reuses the slot at the
    // next load, hence the copy.
    std::vector<std::uint8_t> bits = {static_cast<std::uint8_t>(slot->bitmap_left),
                                      static_cast<std::uint8_t>(slot->bitmap_top),
                                      static_cast<std::uint8_t>(slot->advance.x >> 6)};
    for (unsigned row = 0; row < slot->bitmap.rows; ++row) {
        // The pitch can be negative, and an unsigned row times an int would be unsigned; the cast
        // keeps the offset signed.
        const unsigned char* line =
            slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        // Mono bitmaps hold eight pixels to a byte, so a width of 11 takes (11 + 7) / 8 = 2 bytes.
        // Padding bytes up to the pitch are left out.
        bits.insert(bits.end(), line, line + (slot->bitmap.width + 7) / 8);
    }
    return bits;
}

TEST(GalmuriPixelGrid, AutoHinterChangesNothingAtMultiplesOfTwelve) {
    const FreeTypeLibrary library;
    FontFace face(library, MainFontPath());
    std::u32string sample = U"Hello, 세상! ■□0123456789";
    // Takes 126 of the 11172 syllables. As 89 shares no factor with the 28 finals or the 21
    // vowels, the sample varies in all parts of a syllable.
    for (char32_t syllable = U'가'; syllable <= U'힣'; syllable += 89) {
        sample += syllable;
    }
    for (const int pixelsPerEm : {12, 24, 36}) {
        face.SetPixelSize(pixelsPerEm);
        for (const char32_t c : sample) {
            ASSERT_EQ(MonoBitmap(face.get(), c, 0), MonoBitmap(face.get(), c, FT_LOAD_NO_AUTOHINT))
                << "U+" << std::hex << static_cast<unsigned>(c) << " at " << std::dec << pixelsPerEm
                << " px";
        }
    }
}

}  // namespace
}  // namespace kkuuk
