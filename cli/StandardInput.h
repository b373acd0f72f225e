#pragma once

#include <memory>

#include "ByteStreams.h"

namespace kkuuk {

// Standard input as the companion reads it: on Windows a console is read as the characters
// typed, and a line of a pipe or file that is not UTF-8 is read in the console's code page.
std::unique_ptr<ByteSource> OpenStandardInput();

}  // namespace kkuuk
