/*
 * Checks glyph strikes, tables of ready-drawn glyphs at one pixel size, against the glyphs
 * FreeType draws from the fonts. The first tests walk whole character sets and compare every field
 * of the glyphs, then GlyphSource is tested with a strike, with a font and with both. The
 * remaining tests encode a small handmade strike with EncodeStrike, read it back, and damage its
 * bytes to see that GlyphStrike answers with a FontError. Their byte offsets depend on the exact
 * contents of SmallStrike, so a change there means working them out again.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>

#include "banner/internal/BuildBanner.h"
#include "banner/internal/EmbeddedStrike.h"
#include "banner/internal/FontError.h"
#include "banner/internal/FontFace.h"
#include "banner/internal/FontFiles.h"
#include "banner/internal/GlyphSource.h"
#include "banner/internal/GlyphStrike.h"
#include "banner/internal/StrikeWriter.h"
#include "banner/internal/TextUnits.h"
#include "banner/strike/CodePage949.h"
#include "tests/support/MemoryView.h"

namespace kkuuk {
namespace {

// Ties references instead of copying, so the result must be compared while the glyph still lives.
// A temporary glyph inside an EXPECT_EQ lasts long enough; a Shape of it kept in a variable would
// not.
auto Shape(const Glyph& glyph) {
    return std::tie(glyph.advance, glyph.left, glyph.top, glyph.width, glyph.rows, glyph.ink,
                    glyph.words, glyph.missing);
}

std::string Name(char32_t c) {
    // Room for "U+", the eight hexadecimal digits a 32-bit value can need, and the terminator: 11
    // of the 16 bytes.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

GlyphStrike BuiltInStrike() {
    return {EmbeddedStrike(), "built in"};
}

std::vector<std::string> BannerOf(std::string_view text, int dpi, GlyphSource& glyphs) {
    MemoryView view;
    BuildBanner(text, view, dpi, glyphs);
    return view.Lines();
}

TEST(GlyphStrike, HoldsEveryGlyphGalmuriMapsAsFreeTypeDrawsIt) {
    const GlyphStrike strike = BuiltInStrike();
    GlyphSource freeType(MainFontPath());
    // Fatal, because the comparisons below are made at this one size and would mean nothing for a
    // strike of another.
    ASSERT_EQ(strike.PixelsPerEm(), kFontPixelsAtDefaultDpi);
    EXPECT_EQ(strike.Ascender(), freeType.Ascender(kFontPixelsAtDefaultDpi));
    EXPECT_EQ(strike.Descender(), freeType.Descender(kFontPixelsAtDefaultDpi));
    EXPECT_EQ(Shape(strike.MissingGlyph()), Shape(freeType.MissingGlyph(kFontPixelsAtDefaultDpi)));

    // Declared before the face, so it is destroyed after it: a face must not outlive its library.
    const FreeTypeLibrary library;
    const FontFace galmuri(library, MainFontPath());
    int count = 0;
    FT_UInt index = 0;
    // FreeType sets index to 0 when the character map has no more entries, which ends the loop. A
    // character code of 0 would not be a reliable end mark.
    for (FT_ULong c = FT_Get_First_Char(galmuri.get(), &index); index != 0;
         c = FT_Get_Next_Char(galmuri.get(), c, &index), ++count) {
        const std::optional<Glyph> glyph = strike.Find(static_cast<char32_t>(c));
        ASSERT_TRUE(glyph) << Name(c);
        ASSERT_EQ(Shape(*glyph), Shape(freeType.GlyphFor(static_cast<char32_t>(c), 12))) << Name(c);
    }
    // Guards against a character map that could not be read, with which the loop would compare
    // nothing and pass.
    EXPECT_GT(count, 20000);
    EXPECT_FALSE(strike.Find(U'\u4F48')) << "佈 is Baekmuk's, drawn at run time";
}

// Every character of code page 949 the engine draws, as the C library maps it.
std::vector<char32_t> CodePage949() {
    // Lets a unique_ptr<void> own the iconv descriptor, which is a void pointer here.
    struct Close {
        void operator()(iconv_t cd) const { iconv_close(cd); }
    };
    // Naming the byte order keeps iconv from writing a byte order mark first, so the four bytes of
    // a character land directly in a char32_t on a little-endian machine.
    iconv_t opened = iconv_open("UTF-32LE", "CP949");
    std::vector<char32_t> characters;
    // iconv_open reports failure as -1, not as null, so this is checked before the unique_ptr
    // takes the descriptor; otherwise iconv_close would be called on -1.
    if (opened == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        ADD_FAILURE() << "iconv lacks CP949";
        return characters;
    }
    const std::unique_ptr<void, Close> cd(opened);
    // Copied for each sequence, because iconv takes a pointer to non-const input.
    for (std::string bytes : CodePage949Sequences()) {
        char32_t c = 0;
        char* in = bytes.data();
        char* out = reinterpret_cast<char*>(&c);
        std::size_t inLeft = bytes.size();
        std::size_t outLeft = sizeof c;
        // Puts the converter back in its initial state, so a sequence that failed leaves nothing
        // behind for the next one.
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
        // A sequence the C library does not map makes iconv return -1 and is left out of the list.
        if (iconv(cd.get(), &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
            characters.push_back(c);
        }
    }
    return characters;
}

// Returns the raw bytes, since istreambuf_iterator skips no white space. A file that cannot be
// opened fails the test and gives an empty vector; a fatal assertion cannot be used in a function
// that returns a value.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Names a fontconfig configuration for the glyph sources made while it lives: each reads it when
// it first falls back.
class FontconfigFile {
public:
    explicit FontconfigFile(const char* path) { setenv("FONTCONFIG_FILE", path, 1); }
    // Sets the configuration the other tests run with, whatever the variable held before. The
    // environment belongs to the whole process, so no other thread may be reading it meanwhile.
    ~FontconfigFile() { setenv("FONTCONFIG_FILE", KKUUK_TEST_FONTCONFIG_FILE, 1); }
    // A copy's destructor would switch the configuration back while the first object is still
    // meant to hold it.
    FontconfigFile(const FontconfigFile&) = delete;
    FontconfigFile& operator=(const FontconfigFile&) = delete;
};

// The strike of the Windows and web editions holds every character the engine draws with
// Debian's faces, code page 949 whole, each as the engine draws it, and nothing drawn as the box.
TEST(GlyphStrike, HoldsWhatDebiansFacesDrawAsTheEngineDrawsIt) {
    const std::vector<std::uint8_t> bytes = ReadFile(KKUUK_TEST_DEBIAN_STRIKE);
    const GlyphStrike strike(bytes, KKUUK_TEST_DEBIAN_STRIKE);
    // Must live until the last glyph is asked of engine, as the first fallback may come at any
    // character in the loops.
    const FontconfigFile debian(KKUUK_TEST_DEBIAN_FONTS_CONF);
    GlyphSource engine(MainFontPath());
    const std::vector<char32_t> codePage949 = CodePage949();
    // An empty list, as CodePage949 gives when iconv lacks the encoding, would make the loop below
    // pass without checking anything.
    EXPECT_GT(codePage949.size(), 17000U);
    for (const char32_t c : codePage949) {
        ASSERT_TRUE(strike.Find(c)) << Name(c);
    }
    int held = 0;
    for (char32_t c = 0; c < 0x30000; ++c) {
        // The loop covers the first three planes, 196,608 code points. The 2,048 surrogates from
        // U+D800 to U+DFFF are not characters, so they are passed over with those that are not
        // drawn.
        if (!IsDrawn(c) || (c >= 0xD800 && c < 0xE000)) {
            continue;
        }
        const std::optional<Glyph> glyph = strike.Find(c);
        // The comparison runs both ways: what the engine can draw must be in the strike, and what
        // it cannot must be absent, not stored as a box.
        if (engine.GlyphFor(c, kFontPixelsAtDefaultDpi).missing) {
            ASSERT_FALSE(glyph) << Name(c) << " draws as the box, left to each edition";
            continue;
        }
        ASSERT_TRUE(glyph) << Name(c);
        ASSERT_EQ(Shape(*glyph), Shape(engine.GlyphFor(c, kFontPixelsAtDefaultDpi))) << Name(c);
        ++held;
    }
    EXPECT_GT(held, 25000) << "Galmuri, Baekmuk and DejaVu";
}

TEST(GlyphSource, DrawsFromTheStrikeAsFromFreeTypeOpeningTheFontOnlyBeyondIt) {
    const GlyphStrike strike = BuiltInStrike();
    // opensFont tells whether the strike alone is enough. U+0E01 needs the font although it ends
    // as a box, because that is known only after the faces have been tried. At 144 dpi the glyphs
    // have another size than the strike's, so even 즐 needs it.
    const struct {
        const char* text;
        int dpi;
        bool opensFont;
    } cases[] = {
        {"즐", 96, false},      {"Hi", 96, false}, {"Hello, World 꾸욱 ■□", 96, false},
        {"즐 佈", 96, true},     // Baekmuk's Hanja
        {"a\u0E01b", 96, true},  // in no face: the box
        {"즐", 144, true},
    };
    for (const auto& [text, dpi, opensFont] : cases) {
        GlyphSource fromStrike(MainFontPath(), strike);
        GlyphSource freeType(MainFontPath());
        EXPECT_EQ(BannerOf(text, dpi, fromStrike), BannerOf(text, dpi, freeType))
            << text << " at " << dpi;
        // A font that cannot be opened tells whether the text needed it.
        GlyphSource withoutFont("/nonexistent/Galmuri11.ttf", strike);
        if (opensFont) {
            EXPECT_THROW(BannerOf(text, dpi, withoutFont), FontError) << text << " at " << dpi;
        } else {
            EXPECT_NO_THROW(BannerOf(text, dpi, withoutFont)) << text << " at " << dpi;
        }
    }
}

// With no font to turn to, a character the strike lacks becomes the strike's own box, whereas
// another size has nothing to be drawn from and throws.
TEST(GlyphSource, FromAStrikeAloneDrawsWhatItLacksAsItsBoxAndNoOtherSize) {
    const GlyphStrike strike = BuiltInStrike();
    GlyphSource glyphs(strike);
    EXPECT_FALSE(glyphs.GlyphFor(U'즐', 12).missing);
    EXPECT_TRUE(glyphs.GlyphFor(U'\u4F48', 12).missing);
    EXPECT_EQ(Shape(glyphs.GlyphFor(U'\u4F48', 12)), Shape(strike.MissingGlyph()));
    EXPECT_THROW(glyphs.GlyphFor(U'즐', 24), FontError);
}

// Glyphs found again are kept by character and size: asked for in turn at two sizes, each
// character gets its own size's glyph every time.
TEST(GlyphSource, FindsEachSizesGlyphWhenSizesTakeTurns) {
    GlyphSource once(MainFontPath());
    GlyphSource turns(MainFontPath());
    for (const char32_t c : {U'M', U'즐', U'\u4F48'}) {
        // Copies, not references, so the expected glyphs stay as they are whatever the source does
        // later.
        const Glyph small = once.GlyphFor(c, 12);
        const Glyph large = once.GlyphFor(c, 24);
        // Were both sizes to look alike, a mix-up between them could not be seen below.
        ASSERT_NE(Shape(small), Shape(large)) << Name(c);
        // The first round draws the glyphs; the second and third must find the ones kept.
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(Shape(turns.GlyphFor(c, 12)), Shape(small)) << Name(c);
            ASSERT_EQ(Shape(turns.GlyphFor(c, 24)), Shape(large)) << Name(c);
        }
    }
}

// Derives the metrics from the size, so a glyph 3 wide and 2 high gets advance 4, left -1 and top
// 0. The ink must hold width × rows pixels. PackGlyphBits then fills the words, which Shape
// compares as well.
Glyph MakeGlyph(int width, int rows, std::vector<std::uint8_t> ink, bool missing = false) {
    Glyph glyph{width + 1, -1, rows - 2, width, rows, std::move(ink), missing, {}};
    PackGlyphBits(glyph);
    return glyph;
}

// A and B are neighbours and share a range. C is missing and gets a range of its own, E follows
// the gap at D, and 가 lies far off: four ranges. Five glyphs are stored, the box, A, B, E and 가,
// because C uses the box.
StrikeContents SmallStrike() {
    StrikeContents contents{12, 10, 2, MakeGlyph(2, 2, {1, 1, 1, 1}, true), {}};
    contents.glyphs.emplace(U'A', MakeGlyph(3, 2, {1, 0, 1, 0, 1, 0}));
    contents.glyphs.emplace(U'B', MakeGlyph(0, 0, {}));  // a blank
    contents.glyphs.emplace(U'C', MakeGlyph(2, 2, {1, 1, 1, 1}, true));
    contents.glyphs.emplace(U'E', MakeGlyph(1, 3, {0, 1, 1}));
    // Nine pixels wide, one more than a byte has bits.
    contents.glyphs.emplace(U'가', MakeGlyph(9, 1, {1, 0, 0, 0, 0, 0, 0, 0, 1}));
    return contents;
}

TEST(GlyphStrike, ReadsBackWhatWasWrittenWithRunsAndMissingCharacters) {
    const StrikeContents contents = SmallStrike();
    const std::vector<std::uint8_t> bytes = EncodeStrike(contents);
    const GlyphStrike strike(bytes, "small");
    EXPECT_EQ(std::make_tuple(strike.PixelsPerEm(), strike.Ascender(), strike.Descender()),
              std::make_tuple(12, 10, 2));
    for (const auto& [c, glyph] : contents.glyphs) {
        ASSERT_TRUE(strike.Find(c)) << Name(c);
        EXPECT_EQ(Shape(*strike.Find(c)), Shape(glyph)) << Name(c);
    }
    // These lie before the first range, in the gap at D, right after E, right after 가, and at the
    // last code point of Unicode.
    for (const char32_t absent : {U'@', U'D', U'F', U'각', U'\U0010FFFF'}) {
        EXPECT_FALSE(strike.Find(absent)) << Name(absent);
    }
}

TEST(GlyphStrike, WriterRefusesWhatTheFormatCannotHold) {
    StrikeContents contents = SmallStrike();
    // One more than a byte can hold.
    contents.glyphs.at(U'A').advance = 256;
    EXPECT_THROW(EncodeStrike(contents), FontError);
}

// Writes the low byte first: 9999, which is 0x270F, becomes 0F 27 00 00. The four bytes from at
// must already exist, since indexing a vector neither checks nor extends it.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Returns the message of the first FontError, or an empty string when there is none. The
// characters and the box are looked up as well, so damage counts whether it shows on opening or
// only when a glyph is read.
std::string OpenError(const std::vector<std::uint8_t>& bytes) {
    try {
        const GlyphStrike strike(bytes, "damaged");
        for (const char32_t c : {U'A', U'B', U'C', U'E', U'가', U'\U0010FFFF'}) {
            (void)strike.Find(c);
        }
        (void)strike.MissingGlyph();
    } catch (const FontError& error) {
        return error.what();
    }
    return "";
}

TEST(GlyphStrike, DamagedBytesGiveAFontErrorNeverAReadOutside) {
    const std::vector<std::uint8_t> good = EncodeStrike(SmallStrike());
    // The undamaged bytes must pass first, or the errors below would prove nothing about the
    // damage.
    ASSERT_EQ(OpenError(good), "");
    for (std::size_t size = 0; size < good.size(); ++size) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + size);
        EXPECT_NE(OpenError(cut).find("it is cut short"), std::string::npos) << size << " bytes";
    }
    // Offsets in SmallStrike's bytes: four ranges from 24, five glyphs from 72, a checkpoint at 97.
    const struct {
        const char* damage;
        void (*apply)(std::vector<std::uint8_t>&);
        const char* reason;
    } cases[] = {
        {"a byte too many", [](auto& b) { b.push_back(0); }, "it holds more than its tables say"},
        {"another magic", [](auto& b) { b[0] = 'X'; }, "it is not a glyph strike"},
        {"a later version", [](auto& b) { b[4] = 2; }, "it is of version 2"},
        {"a huge range count", [](auto& b) { Put32(b, 12, 0xFFFFFFFF); }, "it is cut short"},
        {"a huge glyph count", [](auto& b) { Put32(b, 16, 0xFFFFFFFF); }, "it is cut short"},
        {"no glyphs", [](auto& b) { Put32(b, 16, 0); }, "it has no missing-glyph box"},
        {"a range past the glyphs", [](auto& b) { Put32(b, 56, 5); },
         "U+0045 lies past its glyphs"},
        {"a range longer than its glyphs", [](auto& b) { Put32(b, 64, 0xFFFFFFFF); },
         "U+AC00 lies past its glyphs"},
        {"a glyph larger than the ink", [](auto& b) { b[80] = b[81] = 255; }, "lies past its end"},
        {"a checkpoint past the ink", [](auto& b) { Put32(b, 97, 9999); }, "lies past its end"},
    };
    for (const auto& [damage, apply, reason] : cases) {
        // Every case starts from the good bytes, so exactly one thing is wrong at a time.
        std::vector<std::uint8_t> bytes = good;
        apply(bytes);
        EXPECT_NE(OpenError(bytes).find(reason), std::string::npos)
            << damage << ": " << OpenError(bytes);
    }
}

}  // namespace
}  // namespace kkuuk
