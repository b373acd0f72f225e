/*
 * Loads fontconfig at run time, so the program starts without it and needs it only once a fallback
 * face is sought. Get() loads the library on its first call and hands the same table of functions
 * to every caller. A missing library or function ends in FontError.
 */
#include "Fontconfig.h"

#include <dlfcn.h>

#include <string>

#include "FontFace.h"

namespace kkuuk {
namespace {

constexpr const char* kLibrary = "libfontconfig.so.1";

// The pointer's type comes from the member passed in, so name must be the function that member was
// declared for; nothing checks that the two agree.
template <class Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw FontError(std::string("Cannot use fontconfig: it lacks ") + name);
    }
}

}  // namespace

Fontconfig Fontconfig::Load(const char* libraryName) {
    // The library stays loaded for the life of the process, like the faces it found.
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw FontError(std::string("Cannot load fontconfig to find fonts for characters "
                                    "Galmuri lacks: ") +
                        dlerror());
    }
    Fontconfig fc{};
    Resolve(library, fc.InitLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
    Resolve(library, fc.ConfigDestroy, "FcConfigDestroy");
    Resolve(library, fc.ConfigSubstitute, "FcConfigSubstitute");
    Resolve(library, fc.DefaultSubstitute, "FcDefaultSubstitute");
    Resolve(library, fc.FontSort, "FcFontSort");
    Resolve(library, fc.FontSetDestroy, "FcFontSetDestroy");
    Resolve(library, fc.PatternCreate, "FcPatternCreate");
    Resolve(library, fc.PatternDestroy, "FcPatternDestroy");
    Resolve(library, fc.PatternAddString, "FcPatternAddString");
    Resolve(library, fc.PatternGetBool, "FcPatternGetBool");
    Resolve(library, fc.PatternGetCharSet, "FcPatternGetCharSet");
    Resolve(library, fc.PatternGetInteger, "FcPatternGetInteger");
    Resolve(library, fc.PatternGetString, "FcPatternGetString");
    Resolve(library, fc.CharSetHasChar, "FcCharSetHasChar");
    return fc;
}

const Fontconfig& Fontconfig::Get() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const Fontconfig fontconfig = Load(kLibrary);
    return fontconfig;
}

}  // namespace kkuuk
