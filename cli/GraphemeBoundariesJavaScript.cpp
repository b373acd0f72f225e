#include <emscripten.h>

#include <climits>
#include <stdexcept>

#include "GraphemeBoundaries.h"

namespace kkuuk {
namespace {

// Writes the ends of the clusters of the size UTF-16 units at text to ends, which has room for
// size of them, and returns how many there are; -1 when the host has no Intl.Segmenter.
// clang-format off
EM_JS(int, HostGraphemeEnds, (const char16_t* text, int size, int* ends), {
    if (typeof Intl != "object" || typeof Intl.Segmenter != "function") {
        return -1;
    }
    if (!Module.kkuukGraphemes) {
        Module.kkuukGraphemes = new Intl.Segmenter(undefined, {granularity: "grapheme"});
    }
    const units = HEAPU16.subarray(text >> 1, (text >> 1) + size);
    let string = "";
    for (let i = 0; i < size; i += 8192) {
        string += String.fromCharCode.apply(null, units.subarray(i, i + 8192));
    }
    let count = 0;
    for (const piece of Module.kkuukGraphemes.segment(string)) {
        HEAP32[(ends >> 2) + count] = piece.index + piece.segment.length;
        count += 1;
    }
    return count;
});
// clang-format on

}  // namespace

std::vector<std::size_t> GraphemeBoundaries(std::u16string_view text) {
    if (text.size() > INT_MAX / 2) {
        throw std::length_error("Cannot split a text of more than 2^30 UTF-16 units");
    }
    std::vector<int> ends(text.size());
    const int count = HostGraphemeEnds(text.data(), static_cast<int>(text.size()), ends.data());
    if (count < 0) {
        throw std::runtime_error(
            "Cannot split text into characters: this JavaScript engine has no Intl.Segmenter");
    }
    return std::vector<std::size_t>(ends.begin(), ends.begin() + count);
}

}  // namespace kkuuk
