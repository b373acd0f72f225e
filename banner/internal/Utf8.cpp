/*
 * Converts between UTF-8, UTF-16 and code points, replacing what is malformed with U+FFFD.
 * StartSequence sets up the state that the decoder's Take then works through byte by byte.
 * FirstInvalidUtf8 and Utf16LeFromUtf8 both run a Utf8Decoder and must call Finish after Feed, or
 * a sequence cut off at the end would go unnoticed.
 */
#include "Utf8.h"

#include <cstdio>

namespace kkuuk {

// The ranges of the second byte exclude overlong forms, surrogates and values past U+10FFFF,
// so that a sequence turns invalid at the first byte that could not continue it.
bool Utf8Decoder::StartSequence(unsigned char lead, long long offset) {
    sequenceStart_ = offset;
    // The usual continuation range; only some three- and four-byte leads narrow it, and Take
    // widens it again after the second byte.
    low_ = 0x80, high_ = 0xBF;
    if (lead < 0x80) {
        value_ = lead, needed_ = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        value_ = lead & 0x1F, needed_ = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        value_ = lead & 0x0F, needed_ = 2;
        // For example, 0xE0 0x9F would encode a value below U+0800, which fits in two bytes, and
        // 0xED 0xA0 would begin a surrogate.
        low_ = lead == 0xE0 ? 0xA0 : 0x80;
        high_ = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        value_ = lead & 0x07, needed_ = 3;
        low_ = lead == 0xF0 ? 0x90 : 0x80;
        high_ = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes, 0xC0, 0xC1 and anything from 0xF5 up cannot start a sequence.
        // needed_ is left alone, as Take calls this only when it is 0.
        return false;
    }
    return true;
}

std::optional<std::size_t> FirstInvalidUtf8(std::string_view bytes) {
    Utf8Decoder decoder;
    const auto ignore = [](char32_t) {};
    decoder.Feed(bytes, ignore);
    decoder.Finish(ignore);
    if (const auto offset = decoder.FirstInvalid()) {
        return static_cast<std::size_t>(*offset);
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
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

std::string Utf8FromUtf16(std::u16string_view units) {
    std::string utf8;
    // Three bytes a unit is the most needed: a surrogate pair takes four bytes for its two units.
    utf8.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            // Each surrogate carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600. The extra step of i skips the second half.
            AppendUtf8(utf8, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(utf8, unit);  // a lone surrogate comes out as U+FFFD
        }
    }
    return utf8;
}

std::string Utf16LeFromUtf8(std::string_view utf8) {
    std::string units;
    const auto append = [&units](char32_t unit) {
        units += static_cast<char>(unit & 0xFF);
        units += static_cast<char>(unit >> 8);
    };
    const auto encode = [&append](char32_t c) {
        if (c < 0x10000) {
            append(c);
        } else {
            // The reverse split: U+1F600 less 0x10000 is 0xF600, whose high bits 0x3D and low bits
            // 0x200 give 0xD83D and 0xDE00.
            append(0xD800 + ((c - 0x10000) >> 10));
            append(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    };
    Utf8Decoder decoder;
    decoder.Feed(utf8, encode);
    decoder.Finish(encode);
    return units;
}

std::string CodePointName(char32_t codePoint) {
    // Room for any 32-bit value: two characters, at most eight digits and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

}  // namespace kkuuk
