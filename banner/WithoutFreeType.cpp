#include "GlyphRasteriser.h"

namespace kkuuk {

// This build has no FreeType: glyphs come from strikes only.
std::unique_ptr<GlyphRasteriser> OpenGlyphRasteriser(const std::string& /*mainFontPath*/) {
    return nullptr;
}

}  // namespace kkuuk
