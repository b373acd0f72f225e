#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

enum class Justification { Left, Center, Right };

// The most characters the wrapper holds while it cannot yet tell where a banner ends: a text
// that may fit whole, a word that may join the banner before it, one user-perceived character.
// Reaching it, it goes on with what it holds as if the width had ended there, so that an endless
// run of characters without width (combining marks) still comes out in bounded memory.
inline constexpr std::size_t kMaxHeldCharacters = std::size_t{64} * 1024;

// Splits a text, which comes one user-perceived character at a time, into pieces whose banners
// are at most maxSigns signs wide (width + 1 ≤ maxSigns), measured at dpi: between words at
// spaces, and a word too wide by itself between its characters. A text that fits whole is one
// piece as it stands, spaces and all, and so is a text of nothing but spaces. A piece goes to
// onPiece in parts as it fills, the last with complete set, so the wrapper holds a word at
// most, however long the text.
class TextWrapper {
public:
    using PieceSink = std::function<void(std::u32string_view characters, bool complete)>;

    TextWrapper(int maxSigns, int dpi, PieceSink onPiece);

    void Feed(std::u32string_view cluster);
    // Ends the text and gives its last piece.
    void Finish();

    // Whether the text reached kMaxHeldCharacters, so that a piece may have ended where the
    // width did not need it.
    bool Bounded() const { return bounded_; }

private:
    // Characters held with where each user-perceived character ends.
    struct Held {
        std::u32string characters;
        std::vector<std::uint32_t> ends;
        long long width = 0;
        void Add(std::u32string_view cluster, long long advance);
        void Clear();
    };

    long long Advance(std::u32string_view cluster) const;
    bool Fits(long long width) const { return width + 1 <= maxSigns_; }
    void Replay(const Held& held);
    void Place(std::u32string_view cluster);
    void EndWord();
    void Append(std::u32string_view characters);
    void Flush();

    int maxSigns_;
    int pixelsPerEm_;
    PieceSink onPiece_;
    bool wrapping_ = false;  // the text is known not to fit whole
    bool bounded_ = false;
    Held unwrapped_;
    bool pieceStarted_ = false;  // characters of the piece being filled went to onPiece_
    bool given_ = false;         // a piece went to onPiece_
    long long width_ = 0;
    long long blanks_ = 0;  // spaces before any piece, for a text of nothing else
    Held word_;             // a word that may still join the piece after a space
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
