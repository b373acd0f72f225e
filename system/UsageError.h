#pragma once

#include <stdexcept>

namespace kkuuk {

// A command line that cannot be followed: exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kkuuk
