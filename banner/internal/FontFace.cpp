#include "FontFace.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

#include "FontFileCheck.h"
#include "messages/Translation.h"

namespace kkuuk {

std::string FreeTypeErrorText(FT_Error error) {
    struct Entry {
        FT_Error code;
        const char* text;
    };
    // FreeType's error header expands into a table when these macros are defined first.
    // clang-format off
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST static constexpr Entry kEntries[] = {
#define FT_ERROR_END_LIST };
#include FT_ERRORS_H
    // clang-format on
    for (const Entry& entry : kEntries) {
        if (entry.code == error) {
            return entry.text;
        }
    }
    return "FreeType error " + std::to_string(error);
}

FreeTypeLibrary::FreeTypeLibrary() {
    FT_Library library = nullptr;
    if (const FT_Error error = FreeType::Get().InitFreeType(&library)) {
        throw FontError(Translate("Cannot start FreeType: %s", {FreeTypeErrorText(error)}));
    }
    library_.reset(library);
}

namespace {

// FreeType says "cannot open resource" for every file it cannot open, and "unknown file format"
// for a folder: the system says why.
std::string OpenFailure(const std::string& path, FT_Error error) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return Translate("it is a folder, not a font file");
    }
    return FreeTypeErrorText(error);
}

}  // namespace

FontFace::FontFace(const FreeTypeLibrary& library, const std::string& path, int index)
    : path_(path) {
    FT_Face face = nullptr;
    if (const FT_Error error = FreeType::Get().NewFace(library.get(), path.c_str(), index, &face)) {
        throw FontError(Translate("Cannot load font '%s': %s", {path, OpenFailure(path, error)}));
    }
    TakeFace(face, index);
}

FontFace::FontFace(const FreeTypeLibrary& library, std::vector<unsigned char> bytes,
                   const std::string& path)
    : bytes_(std::move(bytes)), path_(path) {
    FT_Face face = nullptr;
    if (const FT_Error error = FreeType::Get().NewMemoryFace(
            library.get(), bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face)) {
        throw FontError(Translate("Cannot load font '%s': %s", {path, FreeTypeErrorText(error)}));
    }
    TakeFace(face, 0);
}

void FontFace::TakeFace(FT_Face face, int index) {
    face_.reset(face);
    CheckTablesAreWhole(face, path_, index);
    // The typographic metrics of the OS/2 table where the face has one: its Windows ascent
    // makes room for accents that Galmuri never draws and would push every glyph down.
    const auto* os2 = static_cast<const TT_OS2*>(FreeType::Get().GetSfntTable(face, FT_SFNT_OS2));
    const bool typographic = os2 && os2->version != 0xFFFF;
    ascender_ = typographic ? os2->sTypoAscender : face->ascender;
    descender_ = typographic ? -os2->sTypoDescender : -face->descender;
}

bool FontFace::IsUsableInMonochrome() const {
    return FT_IS_SCALABLE(face_.get()) && !FT_HAS_COLOR(face_.get());
}

void FontFace::SetPixelSize(int pixelsPerEm) {
    if (pixelsPerEm == pixelSize_) {
        return;
    }
    if (const FT_Error error =
            FreeType::Get().SetPixelSizes(face_.get(), 0, static_cast<FT_UInt>(pixelsPerEm))) {
        throw FontError(Translate("Cannot size font '%s' to %s px: %s",
                                  {path_, std::to_string(pixelsPerEm), FreeTypeErrorText(error)}));
    }
    pixelSize_ = pixelsPerEm;
}

namespace {

int ToPixels(double units, int pixelsPerEm, FT_UShort unitsPerEm) {
    return unitsPerEm == 0 ? 0 : static_cast<int>(std::lround(units * pixelsPerEm / unitsPerEm));
}

}  // namespace

int FontFace::AscenderPixels(int pixelsPerEm) const {
    return ToPixels(ascender_, pixelsPerEm, face_->units_per_EM);
}

int FontFace::DescenderPixels(int pixelsPerEm) const {
    return ToPixels(descender_, pixelsPerEm, face_->units_per_EM);
}

}  // namespace kkuuk
