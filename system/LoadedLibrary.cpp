#include "LoadedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "SystemError.h"

namespace kkuuk {

LoadedLibrary::LoadedLibrary(const char* name, std::string what, const std::string& why)
    : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what)) {
    if (!handle_) {
        throw SystemError("Cannot load " + what_ + " to " + why + ": " + dlerror());
    }
}

void* LoadedLibrary::Find(const char* name) const {
    void* function = dlsym(handle_, name);
    if (!function) {
        throw SystemError("Cannot use " + what_ + ": it lacks " + name);
    }
    return function;
}

}  // namespace kkuuk
