#pragma once

#include <stdexcept>

namespace kkuuk {

// A library loaded at run time, or a service of the system, that cannot be used; the message
// names it and the reason.
class SystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kkuuk
