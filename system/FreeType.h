#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace kkuuk {

// The part of FreeType the engine calls. Programs on shared libraries load libfreetype.so.6
// the first time a glyph is not in the built-in strike, as most runs never rasterise one:
// linked, FreeType and the libraries it needs in turn (zlib, libpng, brotli) would be loaded
// and relocated on every start, most of a short run's time. Programs that link FreeType
// (the static kkuuk-banner, the Windows build) bind the table at link time instead
// (LinkedFreeType.cpp).
struct FreeType {
    decltype(&::FT_Init_FreeType) InitFreeType;
    decltype(&::FT_Done_FreeType) DoneFreeType;
    decltype(&::FT_New_Face) NewFace;
    decltype(&::FT_New_Memory_Face) NewMemoryFace;
    decltype(&::FT_Done_Face) DoneFace;
    decltype(&::FT_Set_Pixel_Sizes) SetPixelSizes;
    decltype(&::FT_Get_Char_Index) GetCharIndex;
    decltype(&::FT_Load_Glyph) LoadGlyph;
    decltype(&::FT_Get_Sfnt_Table) GetSfntTable;
    decltype(&::FT_Load_Sfnt_Table) LoadSfntTable;

    // Loads FreeType once per process; throws SystemError when it cannot.
    static const FreeType& Get();

    // Loads library and finds the functions in it; throws SystemError naming what is missing.
    static FreeType Load(const char* library);
};

}  // namespace kkuuk
