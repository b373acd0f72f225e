#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kkuuk {

// Every emoji sequence fits, the longest (a couple with skin tones, a flag of a region) in some
// 40 bytes; a longer sign would multiply the memory a banner takes by its length.
inline constexpr std::size_t kMaxSignBytes = 64;

// The value of the option `shown` as a whole number from low to high; a UsageError otherwise,
// saying the range.
int WholeNumber(std::string_view shown, std::string_view value, int low, int high);

// The value of the option `shown` as a sign to draw with: non-empty UTF-8 of at most
// kMaxSignBytes bytes, holding no line break; a UsageError otherwise.
std::string Sign(std::string_view shown, std::string_view value);

}  // namespace kkuuk
