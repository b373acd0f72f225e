/*
 * Opens a shared library and looks up its functions by name, turning a failed dlopen or dlsym into
 * a FontError.
 */
#include "LoadedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "FontError.h"

namespace kkuuk {

// RTLD_NOW resolves the library's own symbols here, so an unresolved function fails at opening and
// not at its first call.
LoadedLibrary::LoadedLibrary(const char* name, std::string what, const std::string& why)
    : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what)) {
    if (!handle_) {
        throw FontError("Cannot load " + what_ + " to " + why + ": " + dlerror());
    }
}

void* LoadedLibrary::Find(const char* name) const {
    void* function = dlsym(handle_, name);
    if (!function) {
        throw FontError("Cannot use " + what_ + ": it lacks " + name);
    }
    return function;
}

}  // namespace kkuuk
