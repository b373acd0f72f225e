#include "Wrapping.h"

#include <algorithm>
#include <unordered_map>

#include "TextSurface.h"
#include "TextUnits.h"
#include "Utf8.h"

namespace kkuuk {
namespace {

// Collects characters into pieces, keeping the width each piece draws at.
class PieceBuilder {
public:
    PieceBuilder(int maxSigns, const TextSurface& measure)
        : maxSigns_(maxSigns), measure_(measure) {}

    long long Advance(char32_t c) {
        const auto found = advances_.find(c);
        if (found != advances_.end()) {
            return found->second;
        }
        std::string utf8;
        AppendUtf8(utf8, c);
        return advances_[c] = measure_.TextWidth(utf8);
    }

    long long Width(const std::u32string& word) {
        long long width = 0;
        for (const char32_t c : word) {
            width += Advance(c);
        }
        return width;
    }

    bool Fits(long long width) const { return width + 1 <= maxSigns_; }

    void AddWord(const std::u32string& word) {
        const long long wordWidth = Width(word);
        if (!current_.empty() && Fits(width_ + Advance(U' ') + wordWidth)) {
            Append(U' ');
            for (const char32_t c : word) {
                Append(c);
            }
            return;
        }
        Flush();
        for (const char32_t c : word) {
            if (!current_.empty() && !Fits(width_ + Advance(c))) {
                Flush();
            }
            Append(c);
        }
    }

    std::vector<std::string> Finish() {
        Flush();
        return std::move(pieces_);
    }

private:
    void Append(char32_t c) {
        current_ += c;
        width_ += Advance(c);
    }

    void Flush() {
        if (current_.empty()) {
            return;
        }
        std::string utf8;
        for (const char32_t c : current_) {
            AppendUtf8(utf8, c);
        }
        pieces_.push_back(std::move(utf8));
        current_.clear();
        width_ = 0;
    }

    int maxSigns_;
    const TextSurface& measure_;
    std::unordered_map<char32_t, long long> advances_;
    std::vector<std::string> pieces_;
    std::u32string current_;
    long long width_ = 0;
};

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int maxSigns, const TextSurface& measure) {
    if (maxSigns <= 0 || measure.TextWidth(text) + 1 <= maxSigns) {
        return {std::string(text)};
    }
    PieceBuilder builder(maxSigns, measure);
    std::u32string word;
    for (const char32_t c : DrawnCharacters(text)) {
        if (c == U' ') {
            if (!word.empty()) {
                builder.AddWord(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        builder.AddWord(word);
    }
    std::vector<std::string> pieces = builder.Finish();
    if (pieces.empty()) {
        pieces.emplace_back(text);  // only blanks: one banner of paper
    }
    return pieces;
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
