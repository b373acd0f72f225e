/*
 * Reads a font file and its digest in one pass, and compares such a digest with an expected one.
 */
#include "FontDigest.h"

#include "FontError.h"
#include "FontFileBytes.h"
#include "messages/Translation.h"
#include "system/Sha256.h"

namespace kkuuk {

DigestedFontFile ReadDigestedFontFile(const std::string& path) {
    Sha256 digest;
    DigestedFontFile font;
    // Hashing each piece as it arrives ties the digest to the very bytes kept, without a second
    // read.
    font.bytes = ReadFontFile(path, [&digest](std::string_view piece) { digest.Update(piece); });
    font.sha256 = digest.HexDigest();
    return font;
}

void CheckFontDigest(std::string_view sha256, const std::string& path,
                     std::string_view expectedSha256) {
    // Compared as text, so expectedSha256 must be in lowercase too.
    if (sha256 != expectedSha256) {
        throw FontError(Translate("Cannot load font '%s': %s",
                                  {path, Translate("its contents are damaged (the file is not the "
                                                   "Galmuri11.ttf this program was built with)")}));
    }
}

}  // namespace kkuuk
