#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

class TextSurface;

enum class Justification { Left, Center, Right };

// Splits text into pieces whose banners are at most maxSigns signs wide (width + 1 ≤ maxSigns),
// breaking between words at spaces and splitting a word too wide by itself between characters.
// A text that fits comes back whole.
std::vector<std::string> WrapText(std::string_view text, int maxSigns, const TextSurface& measure);

struct Padding {
    int before = 0;
    int after = 0;
};

// The paper signs around a banner of signs that place it within width: none for the left, the
// spare room split for the centre, all of it before for the right. It is written out, never
// kept, since width may be far wider than the banner.
Padding JustifyPadding(int signs, int width, Justification justification);

}  // namespace kkuuk
