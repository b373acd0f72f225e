#include "Wrapping.h"

#include <algorithm>
#include <utility>

#include "banner/Banner.h"

namespace kkuuk {
namespace {

constexpr std::u32string_view kSpace = U" ";
constexpr std::size_t kPart = 1024;

}  // namespace

TextWrapper::TextWrapper(int maxSigns, int dpi, PieceSink onPiece)
    : maxSigns_(maxSigns),
      pixelsPerEm_(FontPixelSize(dpi)),
      spaceAdvance_(DrawnWidth(kSpace, pixelsPerEm_)),
      onPiece_(std::move(onPiece)),
      splitter_(kMaxHeldCharacters,
                [this](std::u32string_view cluster) { PlaceCluster(cluster); }) {}

// Control and invisible characters take no room.
long long TextWrapper::Advance(std::u32string_view characters) const {
    long long advance = 0;
    for (const char32_t c : characters) {
        if (IsDrawn(c)) {
            const char32_t drawn = DrawnForm(c);
            advance += DrawnWidth(std::u32string_view(&drawn, 1), pixelsPerEm_);
        }
    }
    return advance;
}

void TextWrapper::Feed(char32_t c) {
    if (wrapping_) {
        Place(c);
        return;
    }
    unwrapped_ += c;
    unwrappedWidth_ += Advance(std::u32string_view(&c, 1));
    const bool fits = Fits(unwrappedWidth_);
    if (fits && unwrapped_.size() < kMaxHeldCharacters) {
        return;
    }
    bounded_ = bounded_ || fits;
    wrapping_ = true;
    const std::u32string text = std::exchange(unwrapped_, {});
    for (const char32_t earlier : text) {
        Place(earlier);
    }
}

// Words are joined by one space while the joined piece fits; a word that cannot join the piece
// before it starts the next, and a word too wide for a piece of its own fills pieces one
// user-perceived character after another.
void TextWrapper::Place(char32_t c) {
    if (c == U' ') {
        EndWord();
        if (!pieceStarted_ && !given_) {
            ++blanks_;
        }
        return;
    }
    // An invisible character before a word joins nothing.
    if (!inWord_ && !IsDrawn(c)) {
        return;
    }
    inWord_ = true;
    if (splitting_) {
        splitter_.Feed(c);
        return;
    }
    word_ += c;
    wordWidth_ += Advance(std::u32string_view(&c, 1));
    const long long joined = pieceStarted_ ? width_ + spaceAdvance_ + wordWidth_ : wordWidth_;
    if (Fits(joined) && word_.size() < kMaxHeldCharacters) {
        return;
    }
    if (!Fits(joined) && pieceStarted_) {
        Flush();
        if (Fits(wordWidth_) && word_.size() < kMaxHeldCharacters) {
            return;
        }
    }
    bounded_ = bounded_ || word_.size() >= kMaxHeldCharacters;
    SplitWord();
}

// The word held so far goes on in user-perceived characters: after the piece before it when
// it still fits there (its hold being full), else from the start of a piece.
void TextWrapper::SplitWord() {
    if (pieceStarted_) {
        Append(kSpace, spaceAdvance_);
    }
    splitting_ = true;
    const std::u32string word = std::exchange(word_, {});
    wordWidth_ = 0;
    for (const char32_t c : word) {
        splitter_.Feed(c);
    }
}

void TextWrapper::PlaceCluster(std::u32string_view cluster) {
    if (std::none_of(cluster.begin(), cluster.end(), IsDrawn)) {
        return;
    }
    const long long advance = Advance(cluster);
    if (pieceStarted_ && !Fits(width_ + advance)) {
        Flush();
    }
    Append(cluster, advance);
}

void TextWrapper::EndWord() {
    if (splitting_) {
        splitter_.Finish();
    } else if (inWord_) {
        if (pieceStarted_) {
            Append(kSpace, spaceAdvance_);
        }
        Append(word_, wordWidth_);
    }
    word_.clear();
    wordWidth_ = 0;
    inWord_ = splitting_ = false;
}

void TextWrapper::PlaceHeld() {
    if (splitting_) {
        splitter_.Finish();
    }
}

// The piece's characters go out a part at a time, as a call per character would cost more
// than drawing it.
void TextWrapper::Append(std::u32string_view characters, long long advance) {
    for (const char32_t c : characters) {
        if (IsDrawn(c)) {
            part_ += DrawnForm(c);
        }
    }
    if (part_.size() >= kPart) {
        onPiece_(part_, false);
        part_.clear();
    }
    pieceStarted_ = true;
    width_ += advance;
}

void TextWrapper::Flush() {
    if (pieceStarted_) {
        given_ = true;
        onPiece_(part_, true);
        part_.clear();
        pieceStarted_ = false;
    }
    width_ = 0;
}

void TextWrapper::Finish() {
    if (!wrapping_) {
        Append(unwrapped_, unwrappedWidth_);
        onPiece_(part_, true);
        part_.clear();
        unwrapped_.clear();
        return;
    }
    EndWord();
    Flush();
    if (given_) {
        return;
    }
    const std::u32string spaces(std::min<long long>(blanks_, 4096), U' ');
    for (long long left = blanks_; left > 0; left -= static_cast<long long>(spaces.size())) {
        onPiece_(std::u32string_view(spaces).substr(0, std::min<long long>(left, spaces.size())),
                 false);
    }
    onPiece_({}, true);
}

Padding JustifyPadding(int signs, int width, Justification justification) {
    const int spare = std::max(0, width - signs);
    switch (justification) {
        case Justification::Center:
            return {spare / 2, spare - spare / 2};
        case Justification::Right:
            return {spare, 0};
        case Justification::Left:
            break;
    }
    return {0, 0};
}

}  // namespace kkuuk
