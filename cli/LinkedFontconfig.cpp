#include "banner/Fontconfig.h"

namespace kkuuk {

// The static companion links fontconfig, as dlopen in a static program would load a second,
// shared C library beside its own. This definition comes before libkkuuk_banner.a on the link
// line, so the linker never takes the one there that loads fontconfig with dlopen.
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
