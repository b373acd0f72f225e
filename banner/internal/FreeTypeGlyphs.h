#pragma once

#include <memory>
#include <string>

#include "FallbackFonts.h"
#include "GlyphRasteriser.h"

namespace kkuuk {

// Glyphs rasterised by FreeType from the main font at mainFontPath, and from the faces
// fallback finds where it lacks a character; throws FontError when the font cannot be opened.
std::unique_ptr<GlyphRasteriser> OpenFreeTypeGlyphs(const std::string& mainFontPath,
                                                    FallbackFonts fallback);

}  // namespace kkuuk
