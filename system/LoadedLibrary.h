#pragma once

#include <string>

namespace kkuuk {

// A shared library opened with dlopen for the life of the process, like the faces found
// through it. Throws SystemError when it cannot be opened ("Cannot load <what> to <why>: …") or
// lacks a function ("Cannot use <what>: it lacks …").
class LoadedLibrary {
public:
    LoadedLibrary(const char* name, std::string what, const std::string& why);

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
