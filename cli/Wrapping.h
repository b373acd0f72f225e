#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kkuuk {

enum class Justification { Left, Center, Right };

// Splits a text, which comes one drawn character at a time, into pieces whose banners are at
// most maxSigns signs wide (width + 1 ≤ maxSigns), breaking between words at spaces and
// splitting a word too wide by itself between characters, measured at dpi. Each piece goes to
// onPiece, as UTF-8, as soon as it is complete, so the wrapper holds at most one piece and a word:
// no more than maxSigns wide, however long the text.
class TextWrapper {
public:
    using PieceSink = std::function<void(std::string_view piece)>;

    TextWrapper(int maxSigns, int dpi, PieceSink onPiece);

    void Feed(char32_t c);

    // Ends the text and gives its last piece. False when no piece was given, as the text fits
    // whole or holds only blanks: then it makes one banner as it stands.
    bool Finish();

private:
    long long Advance(char32_t c);
    bool Fits(long long width) const { return width + 1 <= maxSigns_; }
    void Place(char32_t c);
    void Append(char32_t c);
    void Flush();
    bool PieceEmpty() const { return piece_.empty(); }

    int maxSigns_;
    int dpi_;
    PieceSink onPiece_;
    std::unordered_map<char32_t, long long> advances_;
    bool wrapping_ = false;  // the text is known not to fit whole
    std::u32string unwrapped_;
    long long unwrappedWidth_ = 0;
    std::string piece_;  // the piece being filled
    std::size_t pieceCharacters_ = 0;
    bool given_ = false;  // a piece went to onPiece_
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
