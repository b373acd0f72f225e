/*
 * Decodes a whole text in one call and lists the characters that the shared glyph source marks as
 * missing.
 */
#include "WholeText.h"

#include <unordered_set>

#include "banner/internal/GlyphSource.h"
#include "banner/internal/TextMetrics.h"
#include "banner/internal/TextUnits.h"
#include "banner/internal/Utf8.h"

namespace kkuuk {

std::vector<char32_t> DecodeUtf8(std::string_view bytes) {
    std::vector<char32_t> codePoints;
    // A character takes at least one byte, so valid text never outgrows this room.
    codePoints.reserve(bytes.size());
    const auto keep = [&codePoints](char32_t c) { codePoints.push_back(c); };
    Utf8Decoder decoder;
    decoder.Feed(bytes, keep);
    // Finish must follow the last Feed, as it tells the decoder that no more bytes will come.
    decoder.Finish(keep);
    return codePoints;
}

std::vector<char32_t> CharactersWithoutGlyph(std::string_view text) {
    std::vector<char32_t> missing;
    std::unordered_set<char32_t> seen;
    GlyphSource& glyphs = GlyphSource::Shared();
    for (const char32_t c : DrawnCharacters(text)) {
        // The insertion is tested first, so a repeated character is neither looked up nor listed
        // again.
        if (seen.insert(c).second && glyphs.GlyphFor(c, kFontPixelsAtDefaultDpi).missing) {
            missing.push_back(c);
        }
    }
    return missing;
}

}  // namespace kkuuk
