/*
 * Finds where the user-perceived characters of a UTF-16 text end by asking the JavaScript host,
 * and throws when the host cannot tell.
 */
#include <climits>
#include <stdexcept>

#include "GraphemeBoundaries.h"
#include "WebAssemblyHost.h"
#include "messages/Translation.h"

namespace kkuuk {

std::vector<std::size_t> GraphemeBoundaries(std::u16string_view text) {
    if (text.size() > INT_MAX / 2) {
        throw std::length_error("Cannot split a text of more than 2^30 UTF-16 units");
    }
    // A cluster holds at least one unit, so one slot for each unit is enough.
    std::vector<int> ends(text.size());
    const int count = HostGraphemeEnds(text.data(), static_cast<int>(text.size()), ends.data());
    if (count < 0) {
        throw std::runtime_error(Translate(
            "Cannot split text into characters: this JavaScript engine has no Intl.Segmenter"));
    }
    return std::vector<std::size_t>(ends.begin(), ends.begin() + count);
}

}  // namespace kkuuk
