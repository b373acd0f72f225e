#pragma once

#include <string>
#include <vector>

namespace kkuuk {

// Every byte sequence code-page-949.txt gives code page 949: its single bytes, then each lead
// byte with each trail byte. Not every one is a character; a converter says which are.
std::vector<std::string> CodePage949Sequences();

}  // namespace kkuuk
