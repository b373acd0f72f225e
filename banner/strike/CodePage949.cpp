/*
 * Expands tables of byte ranges into the byte strings that a converter can try one at a time: the
 * one-byte strings first, then the product of the lead and trail ranges.
 */
#include "CodePage949.h"

namespace kkuuk {
namespace {

// Both ends are inclusive, and int rather than a byte type lets a loop run past a last of 255 and
// end.
struct ByteRange {
    int first;
    int last;
};
#include "CodePage949Ranges.inc"

}  // namespace

std::vector<std::string> CodePage949Sequences() {
    std::vector<std::string> sequences;
    for (const ByteRange& singles : kSingleBytes) {
        for (int single = singles.first; single <= singles.last; ++single) {
            sequences.emplace_back(1, static_cast<char>(single));
        }
    }
    for (const ByteRange& leads : kLeadBytes) {
        for (int lead = leads.first; lead <= leads.last; ++lead) {
            for (const ByteRange& trails : kTrailBytes) {
                for (int trail = trails.first; trail <= trails.last; ++trail) {
                    sequences.push_back({static_cast<char>(lead), static_cast<char>(trail)});
                }
            }
        }
    }
    return sequences;
}

}  // namespace kkuuk
