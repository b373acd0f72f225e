#pragma once

#include <cstdint>
#include <span>

namespace kkuuk {

// The glyph strike built into the program. The library kkuuk_embedded_strike defines it; the
// strike generator, which draws every glyph with FreeType, defines it as empty.
std::span<const std::uint8_t> EmbeddedStrike();

}  // namespace kkuuk
