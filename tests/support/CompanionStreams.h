#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace kkuuk {

// The companion on standard streams, where the tests and fuzzers run it in memory.
int RunCompanion(const std::vector<std::string_view>& arguments, std::istream& in,
                 std::ostream& out, std::ostream& err);

}  // namespace kkuuk
