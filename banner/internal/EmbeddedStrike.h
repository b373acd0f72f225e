#pragma once

#include <cstdint>
#include <span>

namespace kkuuk {

// The glyph strike built into the program: kkuuk_embedded_strike defines it, and
// kkuuk_no_embedded_strike as empty for the strike generator (banner/CMakeLists.txt chooses).
std::span<const std::uint8_t> EmbeddedStrike();

}  // namespace kkuuk
