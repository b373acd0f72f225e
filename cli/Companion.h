#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace kkuuk {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUnusableInput = 1;
inline constexpr int kExitUsage = 2;

// Runs kkuuk-banner on its arguments (without the program's name) and returns its exit status.
int RunCompanion(const std::vector<std::string_view>& arguments, std::istream& in,
                 std::ostream& out, std::ostream& err);

}  // namespace kkuuk
