#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kkuuk {

enum class Justification { Left, Center, Right };

// Pieces of a text, kept end to end in one string.
class WrappedPieces {
public:
    std::size_t Count() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }

private:
    friend class TextWrapper;
    std::string text_;
    std::vector<std::size_t> ends_;
};

// Splits a text, which comes one drawn character at a time, into pieces whose banners are at
// most maxSigns signs wide (width + 1 ≤ maxSigns), breaking between words at spaces and
// splitting a word too wide by itself between characters, measured at dpi. Pieces are kept as
// UTF-8, so the wrapper holds no more than the text; until the text is known not to fit whole, only
// its characters are kept.
class TextWrapper {
public:
    TextWrapper(int maxSigns, int dpi);

    void Feed(char32_t c);

    // The pieces of the whole text, or none when it fits whole or holds only blanks: then it
    // makes one banner as it stands.
    WrappedPieces Finish();

private:
    long long Advance(char32_t c);
    bool Fits(long long width) const { return width + 1 <= maxSigns_; }
    void Place(char32_t c);
    void Append(char32_t c);
    void Flush();
    bool PieceEmpty() const {
        return pieces_.text_.size() == (pieces_.ends_.empty() ? 0 : pieces_.ends_.back());
    }

    int maxSigns_;
    int dpi_;
    std::unordered_map<char32_t, long long> advances_;
    bool wrapping_ = false;  // the text is known not to fit whole
    std::u32string unwrapped_;
    long long unwrappedWidth_ = 0;
    WrappedPieces pieces_;  // the last of its text is the piece being filled
    long long width_ = 0;
    std::u32string word_;  // a word that may still join the piece after a space
    long long wordWidth_ = 0;
    bool inWord_ = false;
    bool placing_ = false;  // the word's characters go straight into pieces
};

struct Padding {
    int before = 0;
    int after = 0;
};

// The paper signs around a banner of signs that place it within width: none for the left, the
// spare room split for the centre, all of it before for the right. It is written out, never
// kept, since width may be far wider than the banner.
Padding JustifyPadding(int signs, int width, Justification justification);

}  // namespace kkuuk
