#pragma once

#include <string_view>

namespace kkuuk {

// The two signs a banner is made of, as UTF-8.
inline constexpr std::string_view kInk = "\u25A0";    // ■ BLACK SQUARE
inline constexpr std::string_view kPaper = "\u25A1";  // □ WHITE SQUARE

}  // namespace kkuuk
