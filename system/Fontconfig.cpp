/*
 * Fills a table of fontconfig function pointers at run time. Load opens a library and looks up
 * each function by its symbol name; Get does this on first use and afterwards returns the same
 * table.
 */
#include "Fontconfig.h"

#include "LoadedLibrary.h"
#include "messages/Translation.h"

namespace kkuuk {

Fontconfig Fontconfig::Load(const char* library) {
    const LoadedLibrary loaded(
        library, "fontconfig",
        Translatable("Cannot load fontconfig to find fonts for characters Galmuri lacks: %s"));
    Fontconfig fc{};
    // The compiler cannot check a string against its member, so each pair must be matched by hand.
    // A member added to the struct needs its own line here, or it stays null.
    loaded.Resolve(fc.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
    loaded.Resolve(fc.ConfigDestroy, "FcConfigDestroy");
    loaded.Resolve(fc.ConfigSubstitute, "FcConfigSubstitute");
    loaded.Resolve(fc.DefaultSubstitute, "FcDefaultSubstitute");
    loaded.Resolve(fc.FontSort, "FcFontSort");
    loaded.Resolve(fc.FontSetDestroy, "FcFontSetDestroy");
    loaded.Resolve(fc.PatternCreate, "FcPatternCreate");
    loaded.Resolve(fc.PatternDestroy, "FcPatternDestroy");
    loaded.Resolve(fc.PatternAddString, "FcPatternAddString");
    loaded.Resolve(fc.PatternGetBool, "FcPatternGetBool");
    loaded.Resolve(fc.PatternGetCharSet, "FcPatternGetCharSet");
    loaded.Resolve(fc.PatternGetInteger, "FcPatternGetInteger");
    loaded.Resolve(fc.PatternGetString, "FcPatternGetString");
    loaded.Resolve(fc.CharSetHasChar, "FcCharSetHasChar");
    loaded.Resolve(fc.CharSetCreate, "FcCharSetCreate");
    loaded.Resolve(fc.CharSetMerge, "FcCharSetMerge");
    loaded.Resolve(fc.CharSetDestroy, "FcCharSetDestroy");
    return fc;
}

const Fontconfig& Fontconfig::Get() {
    // Initialisation of a local static is thread-safe; if Load throws, the next call tries again.
    static const Fontconfig fontconfig = Load("libfontconfig.so.1");
    return fontconfig;
}

}  // namespace kkuuk
