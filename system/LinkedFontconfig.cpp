#include "Fontconfig.h"

namespace kkuuk {

// Fontconfig bound at link time, for the static companion, where dlopen would load a second,
// shared C library beside its own; banner/CMakeLists.txt takes this instead of Fontconfig.cpp
// for a program with the property KKUUK_STATIC_FREETYPE.
const Fontconfig& Fontconfig::Get() {
    static const Fontconfig fontconfig{
        .InitLoadConfigAndFonts = &::FcInitLoadConfigAndFonts,
        .ConfigDestroy = &::FcConfigDestroy,
        .ConfigSubstitute = &::FcConfigSubstitute,
        .DefaultSubstitute = &::FcDefaultSubstitute,
        .FontSort = &::FcFontSort,
        .FontSetDestroy = &::FcFontSetDestroy,
        .PatternCreate = &::FcPatternCreate,
        .PatternDestroy = &::FcPatternDestroy,
        .PatternAddString = &::FcPatternAddString,
        .PatternGetBool = &::FcPatternGetBool,
        .PatternGetCharSet = &::FcPatternGetCharSet,
        .PatternGetInteger = &::FcPatternGetInteger,
        .PatternGetString = &::FcPatternGetString,
        .CharSetHasChar = &::FcCharSetHasChar,
        .CharSetCreate = &::FcCharSetCreate,
        .CharSetMerge = &::FcCharSetMerge,
        .CharSetDestroy = &::FcCharSetDestroy,
    };
    return fontconfig;
}

}  // namespace kkuuk
