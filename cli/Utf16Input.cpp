#include "Utf16Input.h"

#include <algorithm>
#include <cstring>

#include "banner/Banner.h"

namespace kkuuk {
namespace {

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

void Utf16Input::Take(char16_t unit) {
    if (highSurrogate_) {
        const char16_t high = *highSurrogate_;
        highSurrogate_.reset();
        if (IsLowSurrogate(unit)) {
            AppendUtf8(ready_, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        ready_ += kNotUtf8;
    }
    if (IsHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else if (IsLowSurrogate(unit)) {
        ready_ += kNotUtf8;
    } else {
        AppendUtf8(ready_, unit);
    }
}

void Utf16Input::Decode(std::string_view bytes) {
    const auto unit = [this](char first, char second) {
        const auto a = static_cast<unsigned char>(first);
        const auto b = static_cast<unsigned char>(second);
        return static_cast<char16_t>(order_ == ByteOrder::kLittleEndian ? a | (b << 8)
                                                                        : (a << 8) | b);
    };
    if (oddByte_ && !bytes.empty()) {
        Take(unit(*oddByte_, bytes.front()));
        oddByte_.reset();
        bytes.remove_prefix(1);
    }
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        Take(unit(bytes[0], bytes[1]));
    }
    if (!bytes.empty()) {
        oddByte_ = bytes.front();
    }
}

std::size_t Utf16Input::Read(char* buffer, std::size_t size) {
    while (handedOut_ == ready_.size() && !ended_) {
        ready_.clear();
        handedOut_ = 0;
        const std::size_t count = in_.Read(chunk_.data(), chunk_.size());
        if (count == 0) {
            ended_ = true;
            if (highSurrogate_ || oddByte_) {
                ready_ += kNotUtf8;
            }
            break;
        }
        Decode({chunk_.data(), count});
    }
    const std::size_t count = std::min(size, ready_.size() - handedOut_);
    std::memcpy(buffer, ready_.data() + handedOut_, count);
    handedOut_ += count;
    return count;
}

}  // namespace kkuuk
