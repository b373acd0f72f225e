/*
 * Opens a shared library and looks up its functions by name, turning a failure of either step into
 * a SystemError with a translated message.
 */
#include "LoadedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "SystemError.h"
#include "messages/Translation.h"

namespace kkuuk {

// No destructor closes handle_, so addresses found through this object stay good after it is gone.
LoadedLibrary::LoadedLibrary(const char* name, std::string what, const char* failure)
    : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what)) {
    if (!handle_) {
        // Copied at once: dlerror() clears its message when read, so a second call would return
        // null.
        const std::string reason = dlerror();
        throw SystemError(Translate(failure, {reason}));
    }
}

void* LoadedLibrary::Find(const char* name) const {
    void* function = dlsym(handle_, name);
    if (!function) {
        throw SystemError(Translate("Cannot use %s: it lacks %s", {what_, name}));
    }
    return function;
}

}  // namespace kkuuk
