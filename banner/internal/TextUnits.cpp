/*
 * Decides which characters are drawn and joins conjoining jamo into Hangul syllables.
 * DrawnCharacters runs a whole text through a DrawnCharacterReader, which decodes, then composes,
 * then filters. Composing comes before filtering, so a dropped character between two jamo still
 * keeps them apart.
 */
#include "TextUnits.h"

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
    return c > kTrailingBase && c < kTrailingBase + kTrailingCount;
}

bool IsSyllableWithoutTrailing(char32_t c) {
    // Syllables come in blocks of 28 per leading and vowel pair, the first of each block having no
    // trailing consonant.
    return c >= kSyllableBase && c < kSyllableBase + kSyllableCount &&
           (c - kSyllableBase) % kTrailingCount == 0;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsDrawnAsNothing(char32_t c) {
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range kRanges[] = {
        {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    // The ranges are in order: most text lies below the first or between two.
    for (const Range& range : kRanges) {
        // Returning early relies on the table staying sorted by first code point.
        if (c < range.first) {
            return false;
        }
        if (c <= range.last) {
            return true;
        }
    }
    return false;
}

bool JamoComposer::Compose(char32_t& last, char32_t next) {
    if (IsLeading(last) && IsVowel(next)) {
        // Changes last in place, so a trailing consonant can still join it. U+1112 and U+1161 give
        // 0xAC00 + (18 × 21 + 0) × 28 = U+D558; then U+11AB adds 4, giving U+D55C.
        last = kSyllableBase +
               ((last - kLeadingBase) * kVowelCount + (next - kVowelBase)) * kTrailingCount;
        return true;
    }
    if (IsSyllableWithoutTrailing(last) && IsTrailing(next)) {
        last += next - kTrailingBase;
        return true;
    }
    return false;
}

std::vector<char32_t> DrawnCharacters(std::string_view text) {
    std::vector<char32_t> characters;
    // Each byte yields at most one character, so this is room enough.
    characters.reserve(text.size());
    const auto keep = [&characters](char32_t c) { characters.push_back(c); };
    DrawnCharacterReader reader;
    reader.Feed(text, keep);
    // The composer still holds the last character until Finish releases it.
    reader.Finish(keep);
    return characters;
}

}  // namespace kkuuk
