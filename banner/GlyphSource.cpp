/*
 * Turns characters into monochrome glyphs with FreeType and keeps each result by character and
 * size. GlyphFor asks FaceFor for a face: the main one if it has the character, otherwise the
 * first fallback face that can draw it. Rasterise then renders the glyph and PackGlyphBits adds
 * its packed form. Where no face helps, the main face's missing-glyph box is stored instead,
 * marked missing. Choices of face and opened fallback files are remembered too, failures included.
 */
#include "GlyphSource.h"

#include <algorithm>

#include "FontFiles.h"
#include "TextSurface.h"
#include "TextUnits.h"

namespace kkuuk {
namespace {

constexpr FT_Int32 kMonochromeHinted = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;

// Galmuri carries no hinting instructions, so FreeType hints it with its auto-hinter, whose
// first use analyses all 20,000 glyphs of the face: most of a short conversion's time. At whole
// multiples of Galmuri's pixel grid its outlines already lie on the pixels and the auto-hinter
// changes none of them, so it is left out there.
FT_Int32 MainFaceLoadFlags(int pixelsPerEm) {
    return pixelsPerEm % kFontPixelsAtDefaultDpi == 0 ? kMonochromeHinted | FT_LOAD_NO_AUTOHINT
                                                      : kMonochromeHinted;
}

std::uint64_t GlyphKey(char32_t codePoint, int pixelsPerEm) {
    // The size fills the upper 32 bits and the character the lower: U+AC00 at 12 pixels gives
    // 0xC0000AC00.
    return (static_cast<std::uint64_t>(pixelsPerEm) << 32) | codePoint;
}

// Mono bitmaps hold eight pixels a byte, most significant bit first; a negative pitch
// stores the rows bottom up.
std::vector<std::uint8_t> UnpackMonoBitmap(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    const int pitch = bitmap.pitch;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(width) * rows);
    for (int row = 0; row < rows; ++row) {
        // With three rows stored bottom up, row 0 is read from stored row 2.
        const int storedRow = pitch >= 0 ? row : rows - 1 - row;
        const unsigned char* bits =
            bitmap.buffer + static_cast<std::ptrdiff_t>(storedRow) * (pitch >= 0 ? pitch : -pitch);
        for (int column = 0; column < width; ++column) {
            // Column 10 is in byte 1, shifted right by 5.
            ink[static_cast<std::size_t>(row) * width + column] =
                (bits[column >> 3] >> (7 - (column & 7))) & 1;
        }
    }
    return ink;
}

}  // namespace

void PackGlyphBits(Glyph& glyph) {
    const int pitch = glyph.Pitch();
    // Starts from zeros because the loop only sets bits: ink in column 10 sets 0x20 in the row's
    // byte 1.
    glyph.bits.assign(static_cast<std::size_t>(pitch) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            if (glyph.ink[static_cast<std::size_t>(row) * glyph.width + column]) {
                glyph.bits[static_cast<std::size_t>(row) * pitch + (column >> 3)] |=
                    static_cast<std::uint8_t>(0x80 >> (column & 7));
            }
        }
    }
}

GlyphSource::GlyphSource(const std::string& mainFontPath) : main_(library_, mainFontPath) {
    if (!main_.IsUsableInMonochrome()) {
        throw FontError("Cannot use font '" + mainFontPath + "': it has no scalable outlines");
    }
}

GlyphSource& GlyphSource::Shared() {
    // Opened on first use; if the font cannot be used, the exception leaves no source behind and
    // the next call tries again.
    static GlyphSource source(MainFontPath());
    return source;
}

const Glyph& GlyphSource::GlyphFor(char32_t codePoint, int pixelsPerEm) {
    const std::uint64_t key = GlyphKey(codePoint, pixelsPerEm);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    Glyph glyph;
    FontFace* face = FaceFor(codePoint);
    if (!face || !Rasterise(*face, FT_Get_Char_Index(face->get(), codePoint), pixelsPerEm, glyph)) {
        // Glyph index 0 is a font's own missing-glyph box. A failed Rasterise leaves glyph
        // untouched, so the same object can be filled here.
        if (!Rasterise(main_, 0, pixelsPerEm, glyph)) {
            throw FontError("Cannot draw the missing-glyph box of '" + main_.Path() + "'");
        }
        glyph.missing = true;
    }
    PackGlyphBits(glyph);
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

bool GlyphSource::CanRender(char32_t codePoint) {
    return FaceFor(codePoint) != nullptr;
}

FontFace* GlyphSource::FaceFor(char32_t codePoint) {
    if (FT_Get_Char_Index(main_.get(), codePoint) != 0) {
        return &main_;
    }
    if (const auto found = faceFor_.find(codePoint); found != faceFor_.end()) {
        return found->second;
    }
    FontFace* face = FallbackFaceFor(codePoint);
    // A null face is remembered as well, so a character no face can draw is searched for only
    // once.
    faceFor_.emplace(codePoint, face);
    return face;
}

FontFace* GlyphSource::FallbackFaceFor(char32_t codePoint) {
    for (const FallbackFace& candidate : fallback_.FacesCovering(codePoint)) {
        FontFace* face = OpenFallback(candidate);
        if (!face) {
            continue;
        }
        // The candidate list may offer faces that lack the character, so each is asked again.
        const FT_UInt index = FT_Get_Char_Index(face->get(), codePoint);
        // A face is chosen once for all sizes, on a trial at the default one.
        Glyph probe;
        if (index != 0 && Rasterise(*face, index, FontPixelSize(kDefaultDpi), probe)) {
            return face;
        }
    }
    return nullptr;
}

// A broken or unsuitable font on the system only means that face cannot help.
FontFace* GlyphSource::OpenFallback(const FallbackFace& candidate) {
    const auto key = std::make_pair(candidate.file, candidate.index);
    if (const auto found = fallbackFaces_.find(key); found != fallbackFaces_.end()) {
        return found->second.get();
    }
    std::unique_ptr<FontFace> face;
    try {
        face = std::make_unique<FontFace>(library_, candidate.file, candidate.index);
        if (!face->IsUsableInMonochrome()) {
            face.reset();
        }
    } catch (const FontError&) {
        face.reset();
    }
    // An unusable face is stored as null, so its file is not opened again for the next character.
    return fallbackFaces_.emplace(key, std::move(face)).first->second.get();
}

bool GlyphSource::Rasterise(FontFace& face, FT_UInt glyphIndex, int pixelsPerEm, Glyph& glyph) {
    // One face serves all sizes, so the size must be set before every load.
    face.SetPixelSize(pixelsPerEm);
    const FT_Int32 flags = &face == &main_ ? MainFaceLoadFlags(pixelsPerEm) : kMonochromeHinted;
    if (FT_Load_Glyph(face.get(), glyphIndex, flags) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face.get()->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        return false;
    }
    ++rasterised_;
    // The advance is in 64ths of a pixel, and adding 32 rounds it to the nearest: 480, or 7.5
    // pixels, becomes 8, and 479 becomes 7. A negative advance counts as 0, so the pen never moves
    // back.
    glyph.advance = std::max<int>(0, static_cast<int>((slot->advance.x + 32) >> 6));
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    glyph.ink = UnpackMonoBitmap(slot->bitmap);
    return true;
}

// Lists each character once, in order of first appearance. For the main face CanRender only looks
// up the character and draws nothing, so GlyphFor can still mark a listed-as-present character
// missing if its outline fails to load.
std::vector<char32_t> CharactersWithoutGlyph(std::string_view text) {
    std::vector<char32_t> missing;
    GlyphSource& glyphs = GlyphSource::Shared();
    for (const char32_t c : DrawnCharacters(text)) {
        if (!glyphs.CanRender(c) && std::find(missing.begin(), missing.end(), c) == missing.end()) {
            missing.push_back(c);
        }
    }
    return missing;
}

}  // namespace kkuuk
