#pragma once

#include <string_view>
#include <vector>

#include "ByteStreams.h"

namespace kkuuk {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUnusableInput = 1;
inline constexpr int kExitUsage = 2;

// Runs kkuuk-banner on its arguments (without the program's name) and returns its exit status.
// A failed read or write ends the run with a message on err and status 1; what was printed
// before stays printed.
int RunCompanion(const std::vector<std::string_view>& arguments, ByteSource& in, ByteSink& out,
                 ByteSink& err);

// The whole program on descriptors 0, 1 and 2.
int CompanionMain(int argc, char** argv);

}  // namespace kkuuk
