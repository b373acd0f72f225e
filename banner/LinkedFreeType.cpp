#include "FreeType.h"

namespace kkuuk {

// For programs that link FreeType: the static kkuuk-banner, where dlopen would load a second,
// shared C library beside its own, and the Windows build. This definition comes before
// libkkuuk_banner.a on the link line, so the linker never takes the one there that loads
// FreeType with dlopen.
const FreeType& FreeType::Get() {
    static const FreeType freeType{
        .InitFreeType = &::FT_Init_FreeType,
        .DoneFreeType = &::FT_Done_FreeType,
        .NewFace = &::FT_New_Face,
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
