/*
 * Converts between UTF-8 and code points and finds the first malformed byte sequence. Decoding and
 * checking both step through the input with ReadSequence, so they agree on what is invalid and how
 * many bytes it takes.
 */
#include "Utf8.h"

namespace kkuuk {
namespace {

struct Sequence {
    char32_t codePoint;
    std::size_t length;  // bytes taken
    bool valid;
};

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Reads one sequence at the front of bytes. An invalid one takes exactly its maximal
// subpart: the longest prefix that could still have begun a well-formed sequence.
Sequence ReadSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2, value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3, value = lead & 0x0F;
        // The narrowed second byte rejects overlong forms after 0xE0 and 0xF0, surrogates after
        // 0xED and values past U+10FFFF after 0xF4.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4, value = lead & 0x07;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // A stray continuation byte, or a lead that begins no well-formed sequence, such as 0xC0
        // or 0xF5.
        return {kReplacementCharacter, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) {
            return {kReplacementCharacter, i, false};
        }
        const auto next = static_cast<unsigned char>(bytes[i]);
        const bool fits = i == 1 ? InRange(next, secondLow, secondHigh) : InRange(next, 0x80, 0xBF);
        if (!fits) {
            // The byte that does not fit is left for the next call: E2 82 41 gives U+FFFD for two
            // bytes, then the letter A.
            return {kReplacementCharacter, i, false};
        }
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length, true};
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view bytes) {
    std::vector<char32_t> codePoints;
    // Each code point takes at least one byte, so this is always enough.
    codePoints.reserve(bytes.size());
    while (!bytes.empty()) {
        const Sequence sequence = ReadSequence(bytes);
        codePoints.push_back(sequence.codePoint);
        bytes.remove_prefix(sequence.length);
    }
    return codePoints;
}

std::optional<std::size_t> FirstInvalidUtf8(std::string_view bytes) {
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const Sequence sequence = ReadSequence(bytes.substr(offset));
        // Tests the flag rather than the code point, as a correctly encoded U+FFFD is valid input.
        if (!sequence.valid) {
            return offset;
        }
        offset += sequence.length;
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Replaced before the length is chosen, so the replacement takes the three-byte branch.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+AC00 becomes EA B0 80: the top four bits go into the lead, then six into each
        // following byte.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace kkuuk
