#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kkuuk {

// Where the user-perceived characters of text end, as offsets in UTF-16 units: Unicode's
// extended grapheme clusters (UAX #29), found by the platform's Unicode library. The last is
// text.size(); none for an empty text.
std::vector<std::size_t> GraphemeBoundaries(std::u16string_view text);

}  // namespace kkuuk
