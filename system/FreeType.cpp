/*
 * Builds the table of FreeType functions from a shared library, each pointer looked up by symbol
 * name, and keeps one copy for the process.
 */
#include "FreeType.h"

#include "LoadedLibrary.h"
#include "messages/Translation.h"

namespace kkuuk {

FreeType FreeType::Load(const char* library) {
    const LoadedLibrary loaded(library, "FreeType",
                               Translatable("Cannot load FreeType to draw glyphs: %s"));
    // Starts with null pointers, so a member without a Resolve line below would crash when called.
    FreeType ft{};
    loaded.Resolve(ft.InitFreeType, "FT_Init_FreeType");
    loaded.Resolve(ft.DoneFreeType, "FT_Done_FreeType");
    loaded.Resolve(ft.NewFace, "FT_New_Face");
    loaded.Resolve(ft.NewMemoryFace, "FT_New_Memory_Face");
    loaded.Resolve(ft.DoneFace, "FT_Done_Face");
    loaded.Resolve(ft.SetPixelSizes, "FT_Set_Pixel_Sizes");
    loaded.Resolve(ft.GetCharIndex, "FT_Get_Char_Index");
    loaded.Resolve(ft.LoadGlyph, "FT_Load_Glyph");
    loaded.Resolve(ft.GetSfntTable, "FT_Get_Sfnt_Table");
    loaded.Resolve(ft.LoadSfntTable, "FT_Load_Sfnt_Table");
    return ft;
}

const FreeType& FreeType::Get() {
    // Concurrent first calls wait for one load; a failed load is retried on the next call.
    static const FreeType freeType = Load("libfreetype.so.6");
    return freeType;
}

}  // namespace kkuuk
