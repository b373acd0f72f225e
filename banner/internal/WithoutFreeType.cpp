#include "GlyphRasteriser.h"

namespace kkuuk {

// This build has no FreeType: glyphs come from strikes only.
std::unique_ptr<GlyphRasteriser> OpenGlyphRasteriser(const std::string& /*mainFontPath*/,
                                                     std::string_view /*expectedSha256*/) {
    return nullptr;
}

}  // namespace kkuuk
