#include "BannerPrinter.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "CompactBanner.h"
#include "Terminal.h"
#include "banner/Banner.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

int MaxSigns(const CompanionOptions& options) {
    if (!options.terminalWidth) {
        return options.width;
    }
    return TerminalColumns() / (options.cellWidth ? options.cellWidth : LocaleSignWidth());
}

}  // namespace

BannerPrinter::BannerPrinter(const CompanionOptions& options, ByteSink& out, ByteSink& err)
    : options_(options),
      out_(out),
      err_(err),
      maxSigns_(MaxSigns(options)),
      ownSigns_(std::in_place, options.ink, options.paper),
      writer_(*ownSigns_) {}

BannerPrinter::BannerPrinter(const CompanionOptions& options, const SignWriter& signs,
                             ByteSink& out, ByteSink& err)
    : options_(options), out_(out), err_(err), maxSigns_(MaxSigns(options)), writer_(signs) {}

void BannerPrinter::Print(std::string_view text, std::string_view where) {
    where_ = where;
    Feed(text);
    PrintText();
}

void BannerPrinter::Feed(std::string_view piece) {
    if (piece.empty()) {
        return;
    }
    if (!started_ && where_.empty()) {
        line_ = nextLine_;
    }
    started_ = true;
    if (Wraps()) {
        if (!wrapper_) {
            characters_.emplace();
            wrapper_.emplace(maxSigns_, options_.dpi,
                             [this](std::u32string_view characters, bool complete) {
                                 DrawPiece(characters, complete);
                             });
        }
        characters_->FeedComposed(piece, [this](char32_t c) { WrapCharacter(c); });
        WarnIfBounded();
        return;
    }
    if (!drawing_) {
        drawing_.emplace(NewDrawing());
    }
    drawing_->Append(piece);
}

void BannerPrinter::End(long long number) {
    line_ = number;
    PrintText();
    nextLine_ = number + 1;
}

// A drawing in the memory of the last banner printed, if there was one.
BannerDrawing BannerPrinter::NewDrawing() {
    if (!spare_) {
        return BannerDrawing(options_.dpi);
    }
    BannerImage used = std::move(*spare_);
    spare_.reset();
    return {options_.dpi, std::move(used)};
}

// A text's banner is printed once its drawing is done: whole, or one piece after another when
// it is wrapped, each character drawn once.
void BannerPrinter::PrintText() {
    // However it ends, the next text starts afresh.
    struct Done {
        BannerPrinter& printer;
        explicit Done(BannerPrinter& owner) : printer(owner) {}
        Done(const Done&) = delete;
        Done& operator=(const Done&) = delete;
        ~Done() {
            printer.drawing_.reset();
            printer.characters_.reset();
            printer.wrapper_.reset();
            printer.missing_ = {};
            printer.warnedMissing_ = 0;
            printer.cancelled_ = false;
            printer.boundWarned_ = false;
            printer.where_.clear();
        }
    } done(*this);
    if (!started_) {
        return;
    }
    started_ = false;
    std::optional<long long> invalid;
    if (wrapper_) {
        characters_->FinishComposed([this](char32_t c) { WrapCharacter(c); });
        wrapper_->Finish();
        WarnIfBounded();
        invalid = characters_->FirstInvalidUtf8();
    } else {
        BannerImage whole = drawing_->Finish();
        invalid = drawing_->FirstInvalidUtf8();
        if (!invalid) {
            WarnMissing(drawing_->CharactersWithoutGlyph(), 0);
            PrintImage(whole);
        }
        spare_ = std::move(whole);
    }
    if (invalid) {
        Warn(Translate("invalid UTF-8 at byte offset %s", {std::to_string(*invalid)}));
        failed_ = true;
        return;
    }
    const std::size_t count = wrapper_ ? missing_.Count() : drawing_->CountWithoutGlyph();
    const std::size_t named =
        wrapper_ ? missing_.Named().size() : drawing_->CharactersWithoutGlyph().size();
    if (count > named) {
        WarnMoreMissing(count - named);
    }
}

// Once an invalid byte is found, the pieces that the characters before it complete are
// printed, and no other.
void BannerPrinter::WrapCharacter(char32_t c) {
    if (cancelled_) {
        return;
    }
    if (characters_->FirstInvalidUtf8()) {
        wrapper_->PlaceHeld();
        cancelled_ = true;
        drawing_.reset();
        return;
    }
    wrapper_->Feed(c);
}

// The characters of a wrapped text's piece are drawn as they come, and the piece printed once
// it is complete, unless an invalid byte has come: then the banners of its text stop there.
void BannerPrinter::DrawPiece(std::u32string_view characters, bool complete) {
    if (cancelled_) {
        return;
    }
    if (!drawing_) {
        drawing_.emplace(NewDrawing());
        drawing_->NoteMissingIn(missing_);
    }
    drawing_->AppendDrawn(characters);
    if (!complete) {
        return;
    }
    BannerImage image = drawing_->Finish();
    drawing_.reset();
    WarnMissing(missing_.Named(), warnedMissing_);
    warnedMissing_ = missing_.Named().size();
    PrintImage(image);
    spare_ = std::move(image);
}

// Once a text, as soon as it is known.
void BannerPrinter::WarnIfBounded() {
    if (boundWarned_ || !wrapper_->Bounded()) {
        return;
    }
    boundWarned_ = true;
    Warn(
        Translate("wrapping holds at most %s characters between two places where a banner can "
                  "end, and this text holds more; a banner of it may end where the width does "
                  "not need it",
                  {std::to_string(kMaxHeldCharacters)}));
}

// Each character once a text, however many of its banners hold it: those of characters from
// the one at from on are new.
void BannerPrinter::WarnMissing(const std::vector<char32_t>& characters, std::size_t from) {
    for (std::size_t i = from; i < characters.size(); ++i) {
        std::string character;
        AppendUtf8(character, characters[i]);
        Warn(Translate("no font has '%s' (%s); it is drawn as a box",
                       {character, CodePointName(characters[i])}));
    }
}

// Past the characters named one by one, a count of the rest keeps the warnings short.
void BannerPrinter::WarnMoreMissing(std::size_t count) {
    Warn(
        Translate("%s more characters that no font has are drawn as boxes; only the first %s "
                  "are named",
                  {std::to_string(count), std::to_string(MissingCharacters::kNamed)}));
}

void BannerPrinter::PrintImage(const BannerImage& image) {
    if (printed_) {
        out_.Write(LineEnd(options_));
    }
    printed_ = true;
    if (options_.filters.empty()) {
        const int width = static_cast<int>(std::min(image.SignCount(), (long long)INT_MAX));
        const Padding padding = JustifyPadding(width, maxSigns_, options_.justification);
        WriteImage(out_, image, writer_, {padding.before, padding.after}, LineEnd(options_));
        return;
    }
    CompactBanner banner = CompactBanner::FromImage(image);
    for (const Filter* filter : options_.filters) {
        banner = banner.Filtered(*filter);
    }
    const int width = static_cast<int>(std::min(banner.Width(), (long long)INT_MAX));
    const Padding padding = JustifyPadding(width, maxSigns_, options_.justification);
    banner.WriteTo(out_, writer_, {padding.before, padding.after}, LineEnd(options_));
}

// A line of input is named only when a message needs its name.
void BannerPrinter::Warn(std::string_view message) {
    // TRANSLATORS: names line %s of standard input in its messages, as
    // "kkuuk-banner: line 2: invalid UTF-8 at byte offset 0".
    const std::string where =
        where_.empty() ? Translate("line %s", {std::to_string(line_)}) : where_;
    err_.Write("kkuuk-banner: " + where + ": " + std::string(message) + "\n");
    err_.Flush();
}

}  // namespace kkuuk
