#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FontError.h"
#include "system/FreeType.h"

namespace kkuuk {

// FreeType's own words for an error code.
std::string FreeTypeErrorText(FT_Error error);

// One FreeType instance, shared by every face it opens.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    FT_Library get() const { return library_.get(); }

private:
    struct Done {
        void operator()(FT_Library library) const { FreeType::Get().DoneFreeType(library); }
    };
    std::unique_ptr<FT_LibraryRec_, Done> library_;
};

// A font file opened by FreeType. The bytes are whatever the file holds: FreeType checks
// them, and every failure becomes a FontError naming the file.
class FontFace {
public:
    // FreeType maps the file at path and reads it as glyphs are drawn.
    FontFace(const FreeTypeLibrary& library, const std::string& path, int index = 0);
    // FreeType reads the file's bytes, read from path beforehand, and never the file.
    FontFace(const FreeTypeLibrary& library, std::vector<unsigned char> bytes,
             const std::string& path);

    FT_Face get() const { return face_.get(); }
    const std::string& Path() const { return path_; }
    bool IsUsableInMonochrome() const;
    void SetPixelSize(int pixelsPerEm);
    int AscenderPixels(int pixelsPerEm) const;
    int DescenderPixels(int pixelsPerEm) const;

private:
    struct Done {
        void operator()(FT_Face face) const { FreeType::Get().DoneFace(face); }
    };
    void TakeFace(FT_Face face, int index);

    std::vector<unsigned char> bytes_;  // outlives face_, which reads them
    std::unique_ptr<FT_FaceRec_, Done> face_;
    std::string path_;
    int pixelSize_ = 0;
    int ascender_ = 0;  // font units
    int descender_ = 0;
};

}  // namespace kkuuk
