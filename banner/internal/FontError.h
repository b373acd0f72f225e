#pragma once

#include <stdexcept>

namespace kkuuk {

// A font or glyph strike that cannot be used; the message names the file and the reason.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kkuuk
