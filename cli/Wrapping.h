#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SignGrid.h"

namespace kkuuk {

class TextSurface;

enum class Justification { Left, Center, Right };

// Splits text into pieces whose banners are at most maxSigns signs wide (width + 1 ≤ maxSigns),
// breaking between words at spaces and splitting a word too wide by itself between characters.
// A text that fits comes back whole.
std::vector<std::string> WrapText(std::string_view text, int maxSigns, const TextSurface& measure);

// Pads grid with paper to width signs, placing it left, centred or right.
SignGrid Justify(const SignGrid& grid, int width, Justification justification);

}  // namespace kkuuk
