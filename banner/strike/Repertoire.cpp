/*
 * Collects sets of code points from two sources: a font face's character map, walked through
 * FreeType, and the byte sequences of code page 949, each put through one shared iconv converter.
 * Only the second set is filtered by IsDrawn; a caller of the first that wants drawn characters
 * filters them itself.
 */
#include "Repertoire.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "CodePage949.h"
#include "banner/internal/FontFace.h"
#include "banner/internal/TextUnits.h"
#include "messages/Translation.h"

namespace kkuuk {

std::set<char32_t> FontRepertoire(const std::string& path, int index) {
    const FreeTypeLibrary library;
    const FontFace face(library, path, index);
    std::set<char32_t> characters;
    FT_UInt glyph = 0;
    // The end of the map is told by a glyph index of 0, not by the character code, so the loop
    // tests glyph.
    for (FT_ULong c = FT_Get_First_Char(face.get(), &glyph); glyph != 0;
         c = FT_Get_Next_Char(face.get(), c, &glyph)) {
        characters.insert(static_cast<char32_t>(c));
    }
    return characters;
}

namespace {

struct IconvClose {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

bool IsIconvFailure(iconv_t cd) {
    return cd == reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr): its value
}

// The one character that bytes stand for, or nothing when they are not a whole character.
std::optional<char32_t> Decode(iconv_t cd, const std::string& bytes) {
    // Puts the converter back in its initial state, so that a sequence that failed leaves nothing
    // behind for this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 8> out{};
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    // Success needs the input used up and exactly four bytes out, which is one UTF-32 character;
    // the buffer has room for two, so a longer result is seen and refused.
    if (iconv(cd, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        next - out.data() != 4) {
        return std::nullopt;
    }
    const auto byte = [&](int i) {
        return static_cast<char32_t>(static_cast<unsigned char>(out[i]));
    };
    // Lowest byte first, as UTF-32LE orders them: 00 AC 00 00 gives 0xAC00.
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

}  // namespace

std::set<char32_t> CodePage949Repertoire() {
    iconv_t opened = iconv_open("UTF-32LE", "CP949");
    // Tested before the unique_ptr takes it: the failure value is -1, not null, so the deleter
    // would pass it to iconv_close.
    if (IsIconvFailure(opened)) {
        throw std::runtime_error(
            Translate("The C library cannot convert from code page 949 (CP949)"));
    }
    const std::unique_ptr<void, IconvClose> cd(opened);
    std::set<char32_t> characters;
    const auto add = [&](const std::string& bytes) {
        if (const std::optional<char32_t> c = Decode(static_cast<iconv_t>(cd.get()), bytes)) {
            if (IsDrawn(*c)) {
                characters.insert(*c);
            }
        }
    };
    for (const std::string& bytes : CodePage949Sequences()) {
        add(bytes);
    }
    return characters;
}

}  // namespace kkuuk
