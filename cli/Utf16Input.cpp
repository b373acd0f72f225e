/*
 * Pairs bytes into UTF-16 units and units into characters, which it appends as UTF-8. A read may
 * end inside either pair, so oddByte_ and highSurrogate_ keep the first half until the next chunk
 * or the end.
 */
#include "Utf16Input.h"

#include "banner/Banner.h"

namespace kkuuk {
namespace {

// The byte 0xFF occurs nowhere in valid UTF-8, so it makes its line invalid.
constexpr char kNotUtf8 = '\xFF';

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::optional<Utf16Input::ByteOrder> Utf16Input::OrderOfMark(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return ByteOrder::kLittleEndian;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return ByteOrder::kBigEndian;
    }
    return std::nullopt;
}

void Utf16Input::Take(char16_t unit, std::string& out) {
    if (highSurrogate_) {
        const char16_t high = *highSurrogate_;
        highSurrogate_.reset();
        if (IsLowSurrogate(unit)) {
            // For example, 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(out, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        // Only the waiting surrogate is lost: the unit after it is still handled below, and may
        // itself start a new pair.
        out += kNotUtf8;
    }
    if (IsHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else if (IsLowSurrogate(unit)) {
        out += kNotUtf8;
    } else {
        AppendUtf8(out, unit);
    }
}

void Utf16Input::Recode(std::string_view bytes, std::string& out) {
    const auto unit = [this](char first, char second) {
        const auto a = static_cast<unsigned char>(first);
        const auto b = static_cast<unsigned char>(second);
        return static_cast<char16_t>(order_ == ByteOrder::kLittleEndian ? a | (b << 8)
                                                                        : (a << 8) | b);
    };
    if (oddByte_ && !bytes.empty()) {
        Take(unit(*oddByte_, bytes.front()), out);
        oddByte_.reset();
        bytes.remove_prefix(1);
    }
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        Take(unit(bytes[0], bytes[1]), out);
    }
    if (!bytes.empty()) {
        oddByte_ = bytes.front();
    }
}

void Utf16Input::Finish(std::string& out) {
    // One invalid byte is enough for the last line, even when both halves are left over.
    if (highSurrogate_ || oddByte_) {
        out += kNotUtf8;
    }
}

}  // namespace kkuuk
