/*
 * Measures UTF-8 text in terminal columns and breaks text into lines by that measure. DisplayWidth
 * decodes one sequence at a time and looks its code point up in two range tables. WrapToWidth
 * fills lines with words measured that way, and LayOutText gathers source lines into paragraphs
 * for WrapToWidth, passing indented and empty lines through. Nothing is kept between calls.
 */
#include "DisplayWidth.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kkuuk {
namespace {

using Range = std::pair<char32_t, char32_t>;

// Unicode's East Asian Width W and F, the emoji presented wide among them; "■" and "□" (A,
// ambiguous) are wide in Korean terminals and taken so everywhere, so that a line fits in both.
constexpr std::array<Range, 40> kWide{{
    {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F3},
    {0x25A0, 0x25A1}, {0x25FD, 0x25FE}, {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA},   {0x26F2, 0x26FD},   {0x2705, 0x2705},
    {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274E},   {0x2753, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27BF}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B55},   {0x2E80, 0x303E},   {0x3041, 0x4DBF},
    {0x4E00, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE6F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F004, 0x1F251}, {0x1F300, 0x1FAFF}, {0x20000, 0x3FFFD},
}};

// Combining marks, the vowels and final consonants of conjoining Hangul, joiners and
// variation selectors: drawn on the character before them.
constexpr std::array<Range, 10> kZero{{
    {0x0300, 0x036F},
    {0x1160, 0x11FF},
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x200B, 0x200F},
    {0x20D0, 0x20FF},
    {0xD7B0, 0xD7FF},
    {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F},
    {0xE0100, 0xE01EF},
}};

// A binary search, so ranges must be sorted by their first value and must not overlap within a
// table. The range before the first one that starts after c is the only one that can hold it: for
// U+2616 that is 0x2614 to 0x2615, whose end is too low, so the answer is no.
template <std::size_t N>
bool In(const std::array<Range, N>& ranges, char32_t c) {
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t value, const Range& r) { return value < r.first; });
    return after != ranges.begin() && c <= std::prev(after)->second;
}

// kZero is asked first because the tables overlap: U+FE20 lies in the wide range from 0xFE10 to
// 0xFE6F too, yet takes no column.
std::size_t CharacterWidth(char32_t c) {
    return In(kZero, c) ? 0 : In(kWide, c) ? 2 : 1;
}

}  // namespace

// A byte that starts no whole UTF-8 sequence counts as one column, as terminals show it.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. "가" is EA B0 80: 0xEA gives 0x0A, then 0x2B0, then 0xAC00, which is wide and
        // counts 2.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // Leads from 0x80 to 0xC1 were given length 2 above but are refused here. Comparing i +
        // length with the size also keeps the loop below from reading past the text.
        bool whole = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && i + length <= text.size());
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        width += whole ? CharacterWidth(c) : 1;
        // After a broken sequence only one byte is skipped, so a character that starts right
        // behind it is still recognised.
        i += whole ? length : 1;
    }
    return width;
}

std::vector<std::string> WrapToWidth(std::string_view paragraph, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0;
    for (std::size_t start = 0; start < paragraph.size();) {
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // Leading, trailing and repeated spaces give empty words, so they vanish from the output.
        if (word.empty()) {
            continue;
        }
        const std::size_t wordWidth = DisplayWidth(word);
        // The 1 is the joining space. With width 10 and 5 columns used, a word of 4 still fits and
        // one of 5 starts a new line. An empty line takes any word, however wide.
        if (!line.empty() && used + 1 + wordWidth > width) {
            lines.push_back(std::move(line));
            line.clear();
            used = 0;
        }
        if (!line.empty()) {
            line += ' ';
            ++used;
        }
        line += word;
        used += wordWidth;
    }
    // A paragraph without words still gives one empty line, so the result is never empty.
    if (!line.empty() || lines.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> LayOutText(std::string_view text, std::size_t width) {
    // Without this, the loop below would see an empty line after the final newline and add it to
    // the result.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    std::vector<std::string> lines;
    std::string paragraph;
    const auto endParagraph = [&] {
        // The test matters because WrapToWidth would turn an empty paragraph into an empty line.
        if (!paragraph.empty()) {
            for (std::string& line : WrapToWidth(paragraph, width)) {
                lines.push_back(std::move(line));
            }
            paragraph.clear();
        }
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("  ") || line.empty()) {
            // The paragraph gathered so far must go out first, or the kept line would come before
            // the text it follows.
            endParagraph();
            lines.emplace_back(line);
        } else {
            paragraph += paragraph.empty() ? "" : " ";
            paragraph += line;
        }
    }
    endParagraph();
    return lines;
}

}  // namespace kkuuk
