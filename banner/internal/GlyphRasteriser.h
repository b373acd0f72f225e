#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Glyph.h"

namespace kkuuk {

// Glyphs rasterised from fonts when they are first asked for: Galmuri11, and the installed
// faces that stand in for it where it lacks a character.
class GlyphRasteriser {
public:
    virtual ~GlyphRasteriser() = default;

    // codePoint's glyph from the first face that can draw it, or nothing when no face can (the
    // caller draws the box RenderMissing gives, marked missing). Throws FontError when a face
    // cannot draw a glyph it has.
    virtual std::optional<Glyph> Render(char32_t codePoint, int pixelsPerEm) = 0;
    virtual Glyph RenderMissing(int pixelsPerEm) = 0;
    virtual int Ascender(int pixelsPerEm) const = 0;
    virtual int Descender(int pixelsPerEm) const = 0;
};

// Opens the main font at mainFontPath, whose SHA-256 digest must be expectedSha256 unless
// that is empty; throws FontError when it cannot. Null in a build without FreeType, which draws
// from glyph strikes alone.
std::unique_ptr<GlyphRasteriser> OpenGlyphRasteriser(const std::string& mainFontPath,
                                                     std::string_view expectedSha256 = {});

}  // namespace kkuuk
