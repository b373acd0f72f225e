#include "Utf8.h"

#include <cstdio>

namespace kkuuk {

// The ranges of the second byte exclude overlong forms, surrogates and values past U+10FFFF,
// so that a sequence turns invalid at the first byte that could not continue it.
bool Utf8Decoder::StartSequence(unsigned char lead, long long offset) {
    sequenceStart_ = offset;
    low_ = 0x80, high_ = 0xBF;
    if (lead < 0x80) {
        value_ = lead, needed_ = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        value_ = lead & 0x1F, needed_ = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        value_ = lead & 0x0F, needed_ = 2;
        low_ = lead == 0xE0 ? 0xA0 : 0x80;
        high_ = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        value_ = lead & 0x07, needed_ = 3;
        low_ = lead == 0xF0 ? 0x90 : 0x80;
        high_ = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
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

std::string CodePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

}  // namespace kkuuk
