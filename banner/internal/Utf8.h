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
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
        const unsigned char* const end = at + bytes.size();
        while (at != end) {
            if (needed_ == 0) {
                if (const int length = WholeSequence(at, end); length != 0) {
                    offset_ += length;
                    sink(Decode(at, length));
                    at += length;
                    continue;
                }
            }
            Take(*at++, sink);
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

    // The length of the valid sequence of one or three bytes that starts at at, else 0: most
    // of a Korean text, decoded here without the state that a sequence split between pieces
    // needs.
    static int WholeSequence(const unsigned char* at, const unsigned char* end) {
        const unsigned char lead = at[0];
        if (lead < 0x80) {
            return 1;
        }
        if (lead < 0xE1 || lead > 0xEF || end - at < 3 || (at[2] & 0xC0) != 0x80) {
            return 0;
        }
        // After 0xED only 0x80 to 0x9F: what lies beyond would be a surrogate.
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return at[1] >= 0x80 && at[1] <= high ? 3 : 0;
    }

    static char32_t Decode(const unsigned char* at, int length) {
        if (length == 1) {
            return at[0];
        }
        return (char32_t{at[0] & 0x0Fu} << 12) | (char32_t{at[1] & 0x3Fu} << 6) | (at[2] & 0x3Fu);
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

// The UTF-8 form of UTF-16 text: a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);

// The UTF-16LE bytes of UTF-8 text, as JavaScript strings hold it; an invalid sequence becomes
// U+FFFD.
std::string Utf16LeFromUtf8(std::string_view utf8);

}  // namespace kkuuk
