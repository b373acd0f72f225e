#pragma once

#include <string>

namespace kkuuk {

// A shared library opened with dlopen for the life of the process, like the faces found
// through it. Throws SystemError when it cannot be opened (failure, as "Cannot load FreeType to
// draw glyphs: %s", with the loader's reason) or lacks a function ("Cannot use <what>: it lacks
// …").
class LoadedLibrary {
public:
    LoadedLibrary(const char* name, std::string what, const char* failure);

    template <class Function>
    void Resolve(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Find(name));
    }

private:
    void* Find(const char* name) const;

    void* handle_;
    std::string what_;
};

}  // namespace kkuuk
