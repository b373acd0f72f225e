#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "FallbackFonts.h"
#include "GlyphRasteriser.h"

namespace kkuuk {

// Glyphs rasterised by FreeType from the main font at mainFontPath, whose SHA-256 digest must be
// expectedSha256 unless that is empty, and from the faces fallback finds where it lacks a
// character; throws FontError when the font cannot be opened. OpenGlyphRasteriser is this with
// the system's fallback faces.
std::unique_ptr<GlyphRasteriser> OpenFreeTypeGlyphs(const std::string& mainFontPath,
                                                    FallbackFonts fallback,
                                                    std::string_view expectedSha256 = {});

}  // namespace kkuuk
