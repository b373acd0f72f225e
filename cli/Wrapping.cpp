#include "Wrapping.h"

#include <algorithm>
#include <utility>

#include "banner/Banner.h"

namespace kkuuk {
namespace {

// Characters without an advance (combining marks) never make a piece too wide: past this many,
// what is held is taken as full all the same, so an endless run of them still comes out in
// pieces, in bounded memory.
constexpr std::size_t kMaxHeldCharacters = std::size_t{16} * 1024;

}  // namespace

TextWrapper::TextWrapper(int maxSigns, int dpi, PieceSink onPiece)
    : maxSigns_(maxSigns), dpi_(dpi), onPiece_(std::move(onPiece)) {}

long long TextWrapper::Advance(char32_t c) {
    const auto found = advances_.find(c);
    if (found != advances_.end()) {
        return found->second;
    }
    std::string utf8;
    AppendUtf8(utf8, c);
    return advances_[c] = TextWidth(utf8, dpi_);
}

void TextWrapper::Feed(char32_t c) {
    if (!wrapping_) {
        unwrapped_ += c;
        unwrappedWidth_ += Advance(c);
        if (Fits(unwrappedWidth_) && unwrapped_.size() < kMaxHeldCharacters) {
            return;
        }
        wrapping_ = true;
        const std::u32string text = std::move(unwrapped_);
        unwrapped_.clear();
        for (const char32_t earlier : text) {
            Place(earlier);
        }
        return;
    }
    Place(c);
}

// Words are joined by one space when the joined piece fits; a word that cannot join the piece
// before it starts a piece of its own and fills pieces character by character.
void TextWrapper::Place(char32_t c) {
    if (c == U' ') {
        if (inWord_ && !placing_) {
            Append(U' ');
            for (const char32_t w : word_) {
                Append(w);
            }
        }
        word_.clear();
        wordWidth_ = 0;
        inWord_ = placing_ = false;
        return;
    }
    if (!inWord_) {
        inWord_ = true;
        placing_ = PieceEmpty();
    }
    if (!placing_) {
        word_ += c;
        wordWidth_ += Advance(c);
        if (Fits(width_ + Advance(U' ') + wordWidth_) && word_.size() < kMaxHeldCharacters) {
            return;
        }
        Flush();
        placing_ = true;
        const std::u32string word = std::move(word_);
        word_.clear();
        for (const char32_t w : word) {
            Place(w);
        }
        return;
    }
    if (!PieceEmpty() && (!Fits(width_ + Advance(c)) || pieceCharacters_ >= kMaxHeldCharacters)) {
        Flush();
    }
    Append(c);
}

void TextWrapper::Append(char32_t c) {
    AppendUtf8(piece_, c);
    ++pieceCharacters_;
    width_ += Advance(c);
}

void TextWrapper::Flush() {
    if (!PieceEmpty()) {
        given_ = true;
        onPiece_(piece_);
        piece_.clear();
    }
    pieceCharacters_ = 0;
    width_ = 0;
}

bool TextWrapper::Finish() {
    if (!wrapping_) {
        return false;
    }
    Place(U' ');
    Flush();
    return given_;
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
