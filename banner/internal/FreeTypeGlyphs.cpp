#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "FallbackFonts.h"
#include "FontDigest.h"
#include "FontFace.h"
#include "FontFileBytes.h"
#include "FreeTypeGlyphs.h"
#include "GlyphRasteriser.h"
#include "TextMetrics.h"
#include "messages/Translation.h"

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

// Mono bitmaps hold eight pixels a byte, most significant bit first; a negative pitch
// stores the rows bottom up.
std::vector<std::uint8_t> UnpackMonoBitmap(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    const int pitch = bitmap.pitch;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(width) * rows);
    for (int row = 0; row < rows; ++row) {
        const int storedRow = pitch >= 0 ? row : rows - 1 - row;
        const unsigned char* bits =
            bitmap.buffer + static_cast<std::ptrdiff_t>(storedRow) * (pitch >= 0 ? pitch : -pitch);
        for (int column = 0; column < width; ++column) {
            ink[static_cast<std::size_t>(row) * width + column] =
                (bits[column >> 3] >> (7 - (column & 7))) & 1;
        }
    }
    return ink;
}

class FreeTypeGlyphs final : public GlyphRasteriser {
public:
    FreeTypeGlyphs(const std::string& mainFontPath, FallbackFonts fallback,
                   std::string_view expectedSha256 = {});

    std::optional<Glyph> Render(char32_t codePoint, int pixelsPerEm) override;
    Glyph RenderMissing(int pixelsPerEm) override;
    int Ascender(int pixelsPerEm) const override { return main_.AscenderPixels(pixelsPerEm); }
    int Descender(int pixelsPerEm) const override { return main_.DescenderPixels(pixelsPerEm); }

private:
    FontFace* FaceFor(char32_t codePoint);
    FontFace* FallbackFaceFor(char32_t codePoint);
    FontFace* OpenFallback(const FallbackFace& candidate);
    FT_Error Rasterise(FontFace& face, FT_UInt glyphIndex, int pixelsPerEm, Glyph& glyph);
    void RasteriseOrFail(FontFace& face, FT_UInt glyphIndex, int pixelsPerEm, Glyph& glyph);

    FreeTypeLibrary library_;
    FontFace main_;
    FallbackFonts fallback_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> fallbackFaces_;
    std::unordered_map<char32_t, FontFace*> faceFor_;  // nullptr: no face can draw it
};

// The main font is read once, whole, and drawn from what was read and checked: a file changed
// or cut short later, even mid-run, cannot reach the banners. FreeType's checks come before the
// digest's, as they say what is wrong where they find it.
FontFace OpenMainFace(const FreeTypeLibrary& library, const std::string& path,
                      std::string_view expectedSha256) {
    DigestedFontFile file = expectedSha256.empty() ? DigestedFontFile{ReadFontFile(path), {}}
                                                   : ReadDigestedFontFile(path);
    FontFace face(library, std::move(file.bytes), path);
    if (!face.IsUsableInMonochrome()) {
        throw FontError(Translate("Cannot use font '%s': it has no scalable outlines", {path}));
    }
    if (!expectedSha256.empty()) {
        CheckFontDigest(file.sha256, path, expectedSha256);
    }
    return face;
}

FreeTypeGlyphs::FreeTypeGlyphs(const std::string& mainFontPath, FallbackFonts fallback,
                               std::string_view expectedSha256)
    : main_(OpenMainFace(library_, mainFontPath, expectedSha256)), fallback_(std::move(fallback)) {}

std::optional<Glyph> FreeTypeGlyphs::Render(char32_t codePoint, int pixelsPerEm) {
    FontFace* face = FaceFor(codePoint);
    if (!face) {
        return std::nullopt;
    }
    Glyph glyph;
    RasteriseOrFail(*face, FreeType::Get().GetCharIndex(face->get(), codePoint), pixelsPerEm,
                    glyph);
    PackGlyphBits(glyph);
    return glyph;
}

Glyph FreeTypeGlyphs::RenderMissing(int pixelsPerEm) {
    Glyph glyph;
    RasteriseOrFail(main_, 0, pixelsPerEm, glyph);
    glyph.missing = true;
    PackGlyphBits(glyph);
    return glyph;
}

FontFace* FreeTypeGlyphs::FaceFor(char32_t codePoint) {
    if (FreeType::Get().GetCharIndex(main_.get(), codePoint) != 0) {
        return &main_;
    }
    if (const auto found = faceFor_.find(codePoint); found != faceFor_.end()) {
        return found->second;
    }
    FontFace* face = FallbackFaceFor(codePoint);
    faceFor_.emplace(codePoint, face);
    return face;
}

FontFace* FreeTypeGlyphs::FallbackFaceFor(char32_t codePoint) {
    for (const FallbackFace& candidate : fallback_.FacesCovering(codePoint)) {
        FontFace* face = OpenFallback(candidate);
        if (!face) {
            continue;
        }
        const FT_UInt index = FreeType::Get().GetCharIndex(face->get(), codePoint);
        // A face is chosen once for all sizes, on a trial at the default one.
        Glyph probe;
        if (index != 0 && Rasterise(*face, index, FontPixelSize(kDefaultDpi), probe) == 0) {
            return face;
        }
    }
    return nullptr;
}

// A broken or unsuitable font on the system only means that face cannot help.
FontFace* FreeTypeGlyphs::OpenFallback(const FallbackFace& candidate) {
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
    return fallbackFaces_.emplace(key, std::move(face)).first->second.get();
}

FT_Error FreeTypeGlyphs::Rasterise(FontFace& face, FT_UInt glyphIndex, int pixelsPerEm,
                                   Glyph& glyph) {
    face.SetPixelSize(pixelsPerEm);
    const FT_Int32 flags = &face == &main_ ? MainFaceLoadFlags(pixelsPerEm) : kMonochromeHinted;
    if (const FT_Error error = FreeType::Get().LoadGlyph(face.get(), glyphIndex, flags)) {
        return error;
    }
    const FT_GlyphSlot slot = face.get()->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        return FT_Err_Invalid_Glyph_Format;
    }
    glyph.advance = std::max<int>(0, static_cast<int>((slot->advance.x + 32) >> 6));
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    glyph.ink = UnpackMonoBitmap(slot->bitmap);
    return 0;
}

// A face that opened and then cannot draw one of its own glyphs is damaged: drawing on would
// give a banner with holes, or a blank one.
void FreeTypeGlyphs::RasteriseOrFail(FontFace& face, FT_UInt glyphIndex, int pixelsPerEm,
                                     Glyph& glyph) {
    if (const FT_Error error = Rasterise(face, glyphIndex, pixelsPerEm, glyph)) {
        throw FontError(Translate("Cannot draw glyph %s of font '%s' at %s px: %s",
                                  {std::to_string(glyphIndex), face.Path(),
                                   std::to_string(pixelsPerEm), FreeTypeErrorText(error)}));
    }
}

}  // namespace

std::unique_ptr<GlyphRasteriser> OpenFreeTypeGlyphs(const std::string& mainFontPath,
                                                    FallbackFonts fallback,
                                                    std::string_view expectedSha256) {
    return std::make_unique<FreeTypeGlyphs>(mainFontPath, std::move(fallback), expectedSha256);
}

std::unique_ptr<GlyphRasteriser> OpenGlyphRasteriser(const std::string& mainFontPath,
                                                     std::string_view expectedSha256) {
    return OpenFreeTypeGlyphs(mainFontPath, FallbackFonts(), expectedSha256);
}

}  // namespace kkuuk
