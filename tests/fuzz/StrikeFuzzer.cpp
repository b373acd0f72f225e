// Reads arbitrary bytes as a glyph strike: a damaged one may only give a FontError, and every
// glyph read from it must hold as much ink as its size says.
#include <cstdint>

#include "FuzzCheck.h"
#include "banner/internal/FontError.h"
#include "banner/internal/GlyphStrike.h"

namespace {

void CheckGlyph(const kkuuk::Glyph& glyph) {
    FUZZ_CHECK(glyph.ink.size() == static_cast<std::size_t>(glyph.width) * glyph.rows);
    FUZZ_CHECK(glyph.words.size() == (glyph.width > 64 ? 0
                                                       : static_cast<std::size_t>(glyph.rows) +
                                                             2 * kkuuk::kGlyphWordsPadding));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInputBytes) {
        return 0;
    }
    try {
        const kkuuk::GlyphStrike strike({data, size}, "fuzz");
        CheckGlyph(strike.MissingGlyph());
        for (const char32_t c :
             {U'\0', U'A', U'B', U'~', U'가', U'즐', U'\U0010FFFF', U'\xFFFFFFFF'}) {
            if (const std::optional<kkuuk::Glyph> glyph = strike.Find(c)) {
                CheckGlyph(*glyph);
            }
        }
    } catch (const kkuuk::FontError&) {
    }
    return 0;
}
