#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FallbackFonts.h"
#include "FontFace.h"

namespace kkuuk {

// One rasterised glyph: a monochrome bitmap placed relative to the pen on the baseline.
struct Glyph {
    int advance = 0;  // whole pixels
    int left = 0;     // from the pen to the bitmap's first column
    int top = 0;      // from the baseline up to the bitmap's first row
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> ink;   // width × rows, row by row; 1 is ink
    std::vector<std::uint8_t> bits;  // the same packed: Pitch() bytes a row, leftmost pixel high
    bool missing = false;            // drawn as the main face's missing-glyph box

    int Pitch() const { return (width + 7) / 8; }
};

// Fills glyph.bits from glyph.ink.
void PackGlyphBits(Glyph& glyph);

// Galmuri11 and the faces that stand in for it, with every glyph rasterised once per process
// and kept for later surfaces. Single-threaded, like the rest of the program.
class GlyphSource {
public:
    explicit GlyphSource(const std::string& mainFontPath);

    // The process's glyph source, on Galmuri11 beside the program.
    static GlyphSource& Shared();

    const Glyph& GlyphFor(char32_t codePoint, int pixelsPerEm);
    bool CanRender(char32_t codePoint);
    int Ascender(int pixelsPerEm) const { return main_.AscenderPixels(pixelsPerEm); }
    int Descender(int pixelsPerEm) const { return main_.DescenderPixels(pixelsPerEm); }

    std::size_t RasterisedCount() const { return rasterised_; }
    bool IsFallbackStarted() const { return fallback_.IsStarted(); }

private:
    FontFace* FaceFor(char32_t codePoint);
    FontFace* FallbackFaceFor(char32_t codePoint);
    FontFace* OpenFallback(const FallbackFace& candidate);
    bool Rasterise(FontFace& face, FT_UInt glyphIndex, int pixelsPerEm, Glyph& glyph);

    FreeTypeLibrary library_;
    FontFace main_;
    FallbackFonts fallback_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> fallbackFaces_;
    std::unordered_map<char32_t, FontFace*> faceFor_;  // nullptr: no face can draw it
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t rasterised_ = 0;
};

// The characters of text that no face can draw and that appear as the missing-glyph box,
// each once, in the order they first occur.
std::vector<char32_t> CharactersWithoutGlyph(std::string_view text);

}  // namespace kkuuk
