#include "Wrapping.h"

#include <algorithm>
#include <utility>

#include "banner/Banner.h"

namespace kkuuk {
namespace {

constexpr std::u32string_view kSpace = U" ";

}  // namespace

void TextWrapper::Held::Add(std::u32string_view cluster, long long advance) {
    characters += cluster;
    ends.push_back(static_cast<std::uint32_t>(characters.size()));
    width += advance;
}

void TextWrapper::Held::Clear() {
    characters.clear();
    ends.clear();
    width = 0;
}

TextWrapper::TextWrapper(int maxSigns, int dpi, PieceSink onPiece)
    : maxSigns_(maxSigns), pixelsPerEm_(FontPixelSize(dpi)), onPiece_(std::move(onPiece)) {}

long long TextWrapper::Advance(std::u32string_view cluster) const {
    long long advance = 0;
    for (const char32_t c : cluster) {
        advance += GlyphAdvance(c, pixelsPerEm_);
    }
    return advance;
}

void TextWrapper::Feed(std::u32string_view cluster) {
    if (wrapping_) {
        Place(cluster);
        return;
    }
    unwrapped_.Add(cluster, Advance(cluster));
    const bool fits = Fits(unwrapped_.width);
    if (fits && unwrapped_.characters.size() < kMaxHeldCharacters) {
        return;
    }
    bounded_ = bounded_ || fits;
    wrapping_ = true;
    const Held text = std::exchange(unwrapped_, {});
    Replay(text);
}

void TextWrapper::Replay(const Held& held) {
    std::uint32_t start = 0;
    for (const std::uint32_t end : held.ends) {
        Place(std::u32string_view(held.characters).substr(start, end - start));
        start = end;
    }
}

// Words are joined by one space when the joined piece fits; a word that cannot join the piece
// before it starts a piece of its own and fills pieces character by character.
void TextWrapper::Place(std::u32string_view cluster) {
    if (cluster == kSpace) {
        EndWord();
        if (!pieceStarted_ && !given_) {
            ++blanks_;
        }
        return;
    }
    if (!inWord_) {
        inWord_ = true;
        placing_ = !pieceStarted_;
    }
    if (!placing_) {
        word_.Add(cluster, Advance(cluster));
        if (Fits(width_ + Advance(kSpace) + word_.width)) {
            if (word_.characters.size() < kMaxHeldCharacters) {
                return;
            }
            // It fits so far: it joins the piece, and goes on there as far as it fits.
            bounded_ = true;
            Append(kSpace);
            Append(word_.characters);
            word_.Clear();
            placing_ = true;
            return;
        }
        Flush();
        placing_ = true;
        const Held word = std::exchange(word_, {});
        Replay(word);
        return;
    }
    if (pieceStarted_ && !Fits(width_ + Advance(cluster))) {
        Flush();
    }
    Append(cluster);
}

void TextWrapper::EndWord() {
    if (inWord_ && !placing_) {
        Append(kSpace);
        Append(word_.characters);
    }
    word_.Clear();
    inWord_ = placing_ = false;
}

void TextWrapper::Append(std::u32string_view characters) {
    onPiece_(characters, false);
    pieceStarted_ = true;
    width_ += Advance(characters);
}

void TextWrapper::Flush() {
    if (pieceStarted_) {
        given_ = true;
        onPiece_({}, true);
        pieceStarted_ = false;
    }
    width_ = 0;
}

void TextWrapper::Finish() {
    if (!wrapping_) {
        onPiece_(unwrapped_.characters, true);
        unwrapped_.Clear();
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
