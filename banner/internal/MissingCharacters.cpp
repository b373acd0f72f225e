/*
 * Counts distinct characters by searching a short list, then by a flag for each code point once
 * the list is full.
 */
#include "MissingCharacters.h"

#include <algorithm>

namespace kkuuk {
namespace {

constexpr std::size_t kCodePoints = 0x110000;

}  // namespace

bool MissingCharacters::Add(char32_t c) {
    if (seen_.empty()) {
        if (std::find(named_.begin(), named_.end(), c) != named_.end()) {
            return false;
        }
        if (named_.size() < kNamed) {
            named_.push_back(c);
            ++count_;
            return true;
        }
        seen_.resize(kCodePoints);
        // Later calls ask only the flags, so without this the listed characters would be counted
        // again.
        for (const char32_t earlier : named_) {
            seen_[earlier] = true;
        }
    }
    if (c >= seen_.size() || seen_[c]) {
        return false;
    }
    seen_[c] = true;
    ++count_;
    return true;
}

}  // namespace kkuuk
