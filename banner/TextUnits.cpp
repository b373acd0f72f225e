/*
 * Reduces UTF-8 text to the characters to draw, by decoding it, joining Hangul jamo into syllables
 * and then removing control characters. The joining is arithmetic on code points and needs no
 * table.
 */
#include "TextUnits.h"

#include <algorithm>

#include "Utf8.h"

namespace kkuuk {
namespace {

constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadingBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
constexpr char32_t kTrailingBase = 0x11A7;  // one before the first trailing consonant
constexpr char32_t kLeadingCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailingCount = 28;  // including "no trailing consonant"
constexpr char32_t kSyllableCount = kLeadingCount * kVowelCount * kTrailingCount;

bool IsLeading(char32_t c) {
    return c >= kLeadingBase && c < kLeadingBase + kLeadingCount;
}
bool IsVowel(char32_t c) {
    return c >= kVowelBase && c < kVowelBase + kVowelCount;
}
bool IsTrailing(char32_t c) {
    // The base itself is excluded: it would add 0 to a syllable and so vanish.
    return c > kTrailingBase && c < kTrailingBase + kTrailingCount;
}

bool IsSyllableWithoutTrailing(char32_t c) {
    return c >= kSyllableBase && c < kSyllableBase + kSyllableCount &&
           (c - kSyllableBase) % kTrailingCount == 0;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// One pass is enough, since a syllable made from two jamo is the last element when its trailing
// consonant arrives. U+1112, U+1161 and U+11AB give U+D558 first, then U+D55C. Jamo outside the
// ranges above pass through unchanged.
std::vector<char32_t> ComposeHangulJamo(const std::vector<char32_t>& codePoints) {
    std::vector<char32_t> composed;
    composed.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        if (!composed.empty()) {
            char32_t& last = composed.back();
            if (IsLeading(last) && IsVowel(c)) {
                last = kSyllableBase +
                       ((last - kLeadingBase) * kVowelCount + (c - kVowelBase)) * kTrailingCount;
                continue;
            }
            if (IsSyllableWithoutTrailing(last) && IsTrailing(c)) {
                last += c - kTrailingBase;
                continue;
            }
        }
        composed.push_back(c);
    }
    return composed;
}

std::vector<char32_t> DrawnCharacters(std::string_view text) {
    std::vector<char32_t> characters = ComposeHangulJamo(DecodeUtf8(text));
    // Removed after composing, so a control character between two jamo still keeps them apart.
    std::erase_if(characters, IsControlCharacter);
    return characters;
}

}  // namespace kkuuk
