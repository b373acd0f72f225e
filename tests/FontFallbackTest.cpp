/*
 * Checks what is drawn for characters the main font lacks: a glyph from the fallback font if that
 * has one, otherwise the missing-glyph box. GlyphSource picks the face and hands out glyphs by
 * character and size, and the banner functions built on it report which characters ended as boxes.
 * The tests share the flag fallbackStarted, so one that needs it false must clear it first. The
 * last tests make the font libraries fail to load and check both the drawing that remains and the
 * wording of the errors.
 */
#include <gtest/gtest.h>

#include "BannerTesting.h"
#include "banner/internal/BannerDrawing.h"
#include "banner/internal/FontError.h"
#include "banner/internal/FontFiles.h"
#include "banner/internal/FreeTypeGlyphs.h"
#include "banner/internal/GlyphSource.h"
#include "system/FreeType.h"
#include "system/SystemError.h"
#include "tests/support/NotedFallbackFonts.h"
#include "tests/support/ObservedRasteriser.h"
#include "tests/support/TextSurface.h"
#include "tests/support/WholeText.h"

// These run with the test fonts.conf, which offers Baekmuk as the only fallback.
namespace kkuuk {
namespace {

constexpr char32_t kHanjaOnlyInBaekmuk = U'\u4F48';  // 佈
constexpr char32_t kThaiKoKai = U'\u0E01';           // in neither face

TEST(FontFallback, DrawsWhatGalmuriLacksWithBaekmukGulim) {
    GlyphSource glyphs(OpenFreeTypeGlyphs(MainFontPath(), NotedFallbackFonts()));
    const Glyph& glyph = glyphs.GlyphFor(kHanjaOnlyInBaekmuk, 12);
    EXPECT_TRUE(fallbackStarted);
    EXPECT_FALSE(glyph.missing);
    // The ink holds one byte a pixel, 1 where it is dark. A blank glyph would pass the check of
    // missing, so the pixels are counted too.
    EXPECT_GT(std::count(glyph.ink.begin(), glyph.ink.end(), 1), 10);
    EXPECT_EQ(glyph.advance, 12);
}

TEST(FontFallback, DrawsTheMissingGlyphBoxWhereNoFaceCan) {
    GlyphSource glyphs(MainFontPath());
    const Glyph& box = glyphs.GlyphFor(kThaiKoKai, 12);
    EXPECT_TRUE(box.missing);
    EXPECT_GT(box.advance, 0) << "the box takes room like any glyph";
    EXPECT_GT(std::count(box.ink.begin(), box.ink.end(), 1), 0);
    EXPECT_EQ(testing::Banner("\u0E01"), testing::Banner("\u0E02")) << "both are the same box";
}

TEST(FontFallback, RasterisesTheMissingGlyphBoxOnceASize) {
    std::size_t made = 0;
    GlyphSource glyphs(
        std::make_unique<ObservedRasteriser>(OpenGlyphRasteriser(MainFontPath()), made));
    for (const int pixelsPerEm : {12, 18}) {
        const Glyph& first = glyphs.GlyphFor(kThaiKoKai, pixelsPerEm);
        // Taken after the first box of this size, so what that one cost is left out and the 45
        // characters from U+0E02 to U+0E2E must add nothing.
        const std::size_t rasterised = made;
        for (char32_t c = U'\u0E02'; c <= U'\u0E2E'; ++c) {
            // Compares addresses, not contents: every character without a glyph gets the very same
            // Glyph object at one size.
            EXPECT_EQ(&glyphs.GlyphFor(c, pixelsPerEm), &first);
        }
        EXPECT_EQ(made, rasterised) << pixelsPerEm << " px";
    }
}

TEST(FontFallback, NamesEachCharacterWithoutAGlyphOnce) {
    // U+0E01 stands twice in the text but is named once, and 佈 is not named because the fallback
    // font draws it.
    EXPECT_EQ(CharactersWithoutGlyph("a\u0E01佈\u0E01즐"), std::vector<char32_t>{kThaiKoKai});
    EXPECT_TRUE(CharactersWithoutGlyph("즐 佈").empty());
}

#ifndef _WIN32
// As on a system without fontconfig: loading it always fails.
const Fontconfig& UnloadableFontconfig() {
    // Raised before the load, which throws. The static below then stays uninitialised, so a later
    // call tries to load again.
    fallbackStarted = true;
    static const Fontconfig fc = Fontconfig::Load("libkkuuk-no-such-fontconfig.so.1");
    return fc;
}

TEST(FontFallback, WithoutFontconfigDrawsTheBoxAndNamesTheCharacter) {
    fallbackStarted = false;
    GlyphSource glyphs(OpenFreeTypeGlyphs(MainFontPath(), FallbackFonts(&UnloadableFontconfig)));
    BannerDrawing drawing(kDefaultDpi, glyphs);
    drawing.Append("a佈ก");
    const BannerImage image = drawing.Finish();
    EXPECT_TRUE(fallbackStarted);
    EXPECT_EQ(drawing.CharactersWithoutGlyph(),
              (std::vector<char32_t>{kHanjaOnlyInBaekmuk, kThaiKoKai}));
    // Without a fallback 佈 becomes a box like ก, so the text is as wide as one with two ก.
    EXPECT_EQ(image.SignCount(), 1 + TextSurface(0, 0).TextWidth("aกก"));
}

TEST(LoadedFontLibraries, NameWhatKeepsThemFromLoading) {
    const auto fontconfig = [](const char* library) { Fontconfig::Load(library); };
    const auto freeType = [](const char* library) { FreeType::Load(library); };
    // Two failures for each library: a name that no file has, where the dynamic loader's own
    // reason is passed on, and libm.so.6, which loads but lacks the functions wanted. The lambdas
    // above capture nothing, so they convert to the plain function pointers kept here.
    const struct {
        void (*load)(const char*);
        const char* library;
        std::string reason;
    } cases[] = {
        {fontconfig, "libkkuuk-no-such-fontconfig.so.1",
         "Cannot load fontconfig to find fonts for characters Galmuri lacks: "
         "libkkuuk-no-such-fontconfig.so.1: cannot open shared object file: No such file or "
         "directory"},
        {fontconfig, "libm.so.6", "Cannot use fontconfig: it lacks FcInitLoadConfigAndFonts"},
        {freeType, "libkkuuk-no-such-freetype.so.6",
         "Cannot load FreeType to draw glyphs: libkkuuk-no-such-freetype.so.6: cannot open "
         "shared object file: No such file or directory"},
        {freeType, "libm.so.6", "Cannot use FreeType: it lacks FT_Init_FreeType"},
    };
    for (const auto& [load, library, reason] : cases) {
        try {
            load(library);
            // A load that succeeds must not pass unnoticed; the failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << library << " loaded";
        } catch (const SystemError& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
}

#endif

}  // namespace
}  // namespace kkuuk
