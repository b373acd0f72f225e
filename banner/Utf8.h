#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes UTF-8 that may arrive in pieces split anywhere, a sequence cut by a split being
// carried over to the next piece. Every maximal invalid subpart becomes one U+FFFD, as Unicode
// recommends, and the offset of the first one is kept.
class Utf8Decoder {
public:
    // Calls sink(char32_t) for each character that bytes completes.
    template <class Sink>
    void Feed(std::string_view bytes, Sink&& sink) {
        for (const char byte : bytes) {
            Take(static_cast<unsigned char>(byte), sink);
        }
    }

    // Ends the text: a sequence still open is invalid.
    template <class Sink>
    void Finish(Sink&& sink) {
        if (needed_ != 0) {
            Invalid(sequenceStart_, sink);
        }
    }

    // The byte offset of the first invalid sequence so far, counted from the first byte fed.
    std::optional<long long> FirstInvalid() const { return firstInvalid_; }

private:
    template <class Sink>
    void Take(unsigned char byte, Sink& sink) {
        const long long offset = offset_++;
        if (needed_ != 0) {
            if (byte >= low_ && byte <= high_) {
                value_ = (value_ << 6) | (byte & 0x3F);
                low_ = 0x80, high_ = 0xBF;
                if (--needed_ == 0) {
                    sink(value_);
                }
                return;
            }
            Invalid(sequenceStart_, sink);
        }
        if (!StartSequence(byte, offset)) {
            Invalid(offset, sink);
        } else if (needed_ == 0) {
            sink(value_);
        }
    }

    bool StartSequence(unsigned char lead, long long offset);

    template <class Sink>
    void Invalid(long long offset, Sink& sink) {
        needed_ = 0;
        if (!firstInvalid_) {
            firstInvalid_ = offset;
        }
        sink(kReplacementCharacter);
    }

    long long offset_ = 0;
    long long sequenceStart_ = 0;
    std::optional<long long> firstInvalid_;
    char32_t value_ = 0;
    int needed_ = 0;  // continuation bytes still to come
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};

// The byte offset of the first invalid sequence, or nothing when all of bytes is valid UTF-8.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view bytes);

// The code point's name as Unicode writes it: "U+AC00", "U+1F600".
std::string CodePointName(char32_t codePoint);

// Appends the UTF-8 form of code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace kkuuk
