#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "GraphemeClusters.h"

namespace kkuuk {

enum class Justification { Left, Center, Right };

// The most characters the wrapper holds while it cannot yet tell where a banner ends: a text
// that may fit whole, a word that may join the banner before it, one user-perceived character.
// Reaching it, it goes on with what it holds as if the width had ended there, so that an endless
// run of characters without width (combining marks) still comes out in bounded memory.
inline constexpr std::size_t kMaxHeldCharacters = std::size_t{64} * 1024;

// Splits a text, which comes one character at a time as DrawnCharacterReader composes it (before
// it drops control and invisible characters), into pieces whose banners are at most maxSigns
// signs wide (width + 1 ≤ maxSigns), measured at dpi: between words at spaces, and a word too
// wide by itself between its user-perceived characters, which only such a word is split into.
// A text that fits whole is one piece as it stands, spaces and all, and so is a text of nothing
// but spaces. A piece's drawn characters go to onPiece in parts as it fills, the last with
// complete set, so the wrapper holds a word at most, however long the text.
class TextWrapper {
public:
    using PieceSink = std::function<void(std::u32string_view drawn, bool complete)>;

    TextWrapper(int maxSigns, int dpi, PieceSink onPiece);

    void Feed(char32_t c);
    // Ends the text and gives its last piece.
    void Finish();
    // Places what the splitting of a word holds, as if the word ended there: the text is cut
    // short, and the pieces its characters so far complete are to be given now.
    void PlaceHeld();

    // Whether the text reached kMaxHeldCharacters, so that a piece may have ended where the
    // width did not need it.
    bool Bounded() const { return bounded_ || splitter_.Cut(); }

private:
    long long Advance(std::u32string_view characters) const;
    bool Fits(long long width) const { return width + 1 <= maxSigns_; }
    void Place(char32_t c);
    void SplitWord();
    void PlaceCluster(std::u32string_view cluster);
    void EndWord();
    void Append(std::u32string_view characters, long long advance);
    void Flush();

    int maxSigns_;
    int pixelsPerEm_;
    long long spaceAdvance_;
    PieceSink onPiece_;
    GraphemeClusterSplitter splitter_;
    bool wrapping_ = false;  // the text is known not to fit whole
    bool bounded_ = false;
    std::u32string unwrapped_;
    long long unwrappedWidth_ = 0;
    bool pieceStarted_ = false;  // the piece being filled has characters
    bool given_ = false;         // a piece went to onPiece_
    std::u32string part_;        // drawn characters of the piece not yet given to onPiece_
    long long width_ = 0;
    long long blanks_ = 0;  // spaces before any piece, for a text of nothing else
    std::u32string word_;   // a word that may still fit whole
    long long wordWidth_ = 0;
    bool inWord_ = false;
    bool splitting_ = false;  // the word is too wide: its clusters go straight into pieces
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
