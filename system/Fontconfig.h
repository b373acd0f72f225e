#pragma once

#include <fontconfig/fontconfig.h>

namespace kkuuk {

// The part of fontconfig that fallback uses, loaded from libfontconfig.so.1 the first time a
// text needs it: a program that links fontconfig pays for loading it and its XML parser on
// every start, and most texts never need a fallback face. The static kkuuk-banner links it
// instead (LinkedFontconfig.cpp).
struct Fontconfig {
    decltype(&::FcInitLoadConfigAndFonts) InitLoadConfigAndFonts;
    decltype(&::FcConfigDestroy) ConfigDestroy;
    decltype(&::FcConfigSubstitute) ConfigSubstitute;
    decltype(&::FcDefaultSubstitute) DefaultSubstitute;
    decltype(&::FcFontSort) FontSort;
    decltype(&::FcFontSetDestroy) FontSetDestroy;
    decltype(&::FcPatternCreate) PatternCreate;
    decltype(&::FcPatternDestroy) PatternDestroy;
    decltype(&::FcPatternAddString) PatternAddString;
    decltype(&::FcPatternGetBool) PatternGetBool;
    decltype(&::FcPatternGetCharSet) PatternGetCharSet;
    decltype(&::FcPatternGetInteger) PatternGetInteger;
    decltype(&::FcPatternGetString) PatternGetString;
    decltype(&::FcCharSetHasChar) CharSetHasChar;
    decltype(&::FcCharSetCreate) CharSetCreate;
    decltype(&::FcCharSetMerge) CharSetMerge;
    decltype(&::FcCharSetDestroy) CharSetDestroy;

    // Loads libfontconfig.so.1 once per process; throws SystemError when it cannot.
    static const Fontconfig& Get();

    // Loads library and finds the functions in it; throws SystemError naming what is missing.
    static Fontconfig Load(const char* library);
};

}  // namespace kkuuk
