#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

namespace kkuuk {

// A catalogue compiled by msgfmt (GNU's .mo format), read where the C library has no gettext:
// MinGW and emscripten ship no libintl. The bytes stay the caller's.
class MoCatalogue {
public:
    // Throws std::runtime_error when bytes are not a catalogue or point past their end.
    explicit MoCatalogue(std::string_view bytes);

    std::optional<std::string_view> Find(std::string_view message) const;

private:
    std::unordered_map<std::string_view, std::string_view> translations_;
};

}  // namespace kkuuk
