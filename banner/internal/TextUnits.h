#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Utf8.h"

namespace kkuuk {

bool IsControlCharacter(char32_t codePoint);

// Unicode's default-ignorable code points, which a renderer without support draws as nothing:
// zero-width spaces and joiners, direction marks, variation selectors, the BOM and the like.
// Not among them are the soft hyphen and the Hangul filler, which Galmuri draws, as a hyphen
// and as a blank as wide as a syllable.
bool IsDrawnAsNothing(char32_t codePoint);

inline bool IsDrawn(char32_t codePoint) {
    // Printable ASCII and the Hangul syllables, most of most texts, are drawn without a look-up.
    if ((codePoint >= 0x20 && codePoint < 0x7F) || (codePoint >= 0xAC00 && codePoint <= 0xD7A3)) {
        return true;
    }
    return !IsControlCharacter(codePoint) && !IsDrawnAsNothing(codePoint);
}

// Galmuri has no halfwidth Hangul filler, so it draws as the Hangul filler.
inline char32_t DrawnForm(char32_t codePoint) {
    constexpr char32_t kHalfwidthHangulFiller = 0xFFA0;
    constexpr char32_t kHangulFiller = 0x3164;
    return codePoint == kHalfwidthHangulFiller ? kHangulFiller : codePoint;
}

// Composes runs of conjoining jamo (leading + vowel + optional trailing) into syllables, one
// character at a time: the last character is held until the next shows whether it composes.
class JamoComposer {
public:
    template <class Sink>
    void Feed(char32_t c, Sink& sink) {
        // Only a vowel or a trailing consonant joins the character before it.
        if (pending_ && c >= kFirstJoining && c <= kLastJoining && Compose(*pending_, c)) {
            return;
        }
        if (pending_) {
            sink(*pending_);
        }
        pending_ = c;
    }

    template <class Sink>
    void Finish(Sink& sink) {
        if (pending_) {
            sink(*pending_);
            pending_.reset();
        }
    }

private:
    static constexpr char32_t kFirstJoining = 0x1161;  // the first vowel
    static constexpr char32_t kLastJoining = 0x11C2;   // the last trailing consonant
    static bool Compose(char32_t& last, char32_t next);

    std::optional<char32_t> pending_;
};

// The characters a text draws as, in order: UTF-8 decoded, conjoining Hangul jamo composed
// into their syllables (so decomposed input draws as typed input), control characters and
// invisible format characters dropped. The text may come in pieces split anywhere.
class DrawnCharacterReader {
public:
    template <class Sink>
    void Feed(std::string_view bytes, Sink&& sink) {
        const auto drawn = [&sink](char32_t c) {
            if (IsDrawn(c)) {
                sink(DrawnForm(c));
            }
        };
        const auto compose = [this, &drawn](char32_t c) { composer_.Feed(c, drawn); };
        decoder_.Feed(bytes, compose);
    }

    template <class Sink>
    void Finish(Sink&& sink) {
        const auto drawn = [&sink](char32_t c) {
            if (IsDrawn(c)) {
                sink(DrawnForm(c));
            }
        };
        const auto compose = [this, &drawn](char32_t c) { composer_.Feed(c, drawn); };
        decoder_.Finish(compose);
        composer_.Finish(drawn);
    }

    std::optional<long long> FirstInvalidUtf8() const { return decoder_.FirstInvalid(); }

private:
    Utf8Decoder decoder_;
    JamoComposer composer_;
};

std::vector<char32_t> DrawnCharacters(std::string_view text);

}  // namespace kkuuk
