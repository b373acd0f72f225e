#include "FreeType.h"

namespace kkuuk {

// FreeType bound at link time, for the programs that link it: the Windows build, and the static
// kkuuk-banner, where dlopen would load a second, shared C library beside its own
// (banner/CMakeLists.txt takes this instead of FreeType.cpp for a program with the property
// KKUUK_STATIC_FREETYPE).
const FreeType& FreeType::Get() {
    static const FreeType freeType{
        .InitFreeType = &::FT_Init_FreeType,
        .DoneFreeType = &::FT_Done_FreeType,
        .NewFace = &::FT_New_Face,
        .NewMemoryFace = &::FT_New_Memory_Face,
        .DoneFace = &::FT_Done_Face,
        .SetPixelSizes = &::FT_Set_Pixel_Sizes,
        .GetCharIndex = &::FT_Get_Char_Index,
        .LoadGlyph = &::FT_Load_Glyph,
        .GetSfntTable = &::FT_Get_Sfnt_Table,
        .LoadSfntTable = &::FT_Load_Sfnt_Table,
    };
    return freeType;
}

}  // namespace kkuuk
