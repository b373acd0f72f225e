#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "BannerOutput.h"
#include "ByteStreams.h"
#include "CompanionOptions.h"
#include "LineSplitter.h"
#include "Wrapping.h"
#include "banner/Banner.h"

namespace kkuuk {

// Prints the banners of texts as the options ask: wrapped, filtered and justified, one empty
// line between two banners, with warnings and errors on err. A text is drawn as it comes, and
// a wrapped text's banners are printed as each is complete, so memory does not grow with its
// length. An invalid byte cancels the banners of its text, but for those of a wrapped text
// printed before it.
class BannerPrinter final : public LineHandler {
public:
    BannerPrinter(const CompanionOptions& options, ByteSink& out, ByteSink& err);
    // The same with signs made beforehand from the options' ink and paper, for a caller that
    // prints many texts with the same options.
    BannerPrinter(const CompanionOptions& options, const SignWriter& signs, ByteSink& out,
                  ByteSink& err);

    // Prints the banners of one whole text; where names the text in messages.
    void Print(std::string_view text, std::string_view where);

    // A line of standard input, piece by piece.
    void Feed(std::string_view piece) override;
    void End(long long number) override;

    bool Failed() const { return failed_; }

private:
    bool Wraps() const { return maxSigns_ > 0; }
    void PrintText();
    void PrintPiece(std::string_view piece);
    void WarnMissing(const std::vector<char32_t>& characters);
    void PrintImage(const BannerImage& image);
    void Warn(std::string_view message);

    const CompanionOptions& options_;
    ByteSink& out_;
    ByteSink& err_;
    int maxSigns_;
    std::optional<SignWriter> ownSigns_;
    const SignWriter& writer_;
    std::optional<BannerDrawing> drawing_;
    std::optional<BannerImage> spare_;  // the last banner printed, whose memory the next takes
    bool started_ = false;              // bytes of the text have come
    std::string where_;  // names the text in messages; empty for line line_ of the input
    long long line_ = 0;
    long long nextLine_ = 1;
    // When wrapping: the text's characters, the pieces they make, the characters without a
    // glyph named so far, and whether an invalid byte stopped the pieces.
    std::optional<DrawnCharacterReader> characters_;
    std::optional<TextWrapper> wrapper_;
    std::unordered_set<char32_t> named_;
    bool cancelled_ = false;
    bool printed_ = false;
    bool failed_ = false;
};

}  // namespace kkuuk
