#include "BannerPrinter.h"

#include <algorithm>
#include <climits>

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
    // Integer division keeps whole signs: 81 columns at 2 columns a sign give 40 signs. A
    // cellWidth of 0 leaves the choice to the locale.
    return TerminalColumns() / (options.cellWidth ? options.cellWidth : LocaleSignWidth());
}

}  // namespace

// ownSigns_ is declared before writer_ in the class and so is built first; in the other order
// writer_ would bind to a value that does not exist yet.
BannerPrinter::BannerPrinter(const CompanionOptions& options, ByteSink& out, ByteSink& err)
    : options_(options),
      out_(out),
      err_(err),
      maxSigns_(MaxSigns(options)),
      ownSigns_(std::in_place, options.ink, options.paper),
      writer_(*ownSigns_) {}

// writer_ refers to the caller's signs, which must outlive the printer; ownSigns_ stays empty.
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
    if (!drawing_ && spare_) {
        drawing_.emplace(options_.dpi, std::move(*spare_));
        spare_.reset();
    } else if (!drawing_) {
        drawing_.emplace(options_.dpi);
    }
    if (!started_ && where_.empty()) {
        line_ = nextLine_;
    }
    started_ = true;
    drawing_->Append(piece);
    if (Wraps()) {
        if (!wrapper_) {
            characters_.emplace();
            wrapper_.emplace(maxSigns_, options_.dpi,
                             [this](std::string_view text) { PrintPiece(text); });
        }
        characters_->Feed(piece, [this](char32_t c) { wrapper_->Feed(c); });
    }
}

void BannerPrinter::End(long long number) {
    line_ = number;
    PrintText();
    nextLine_ = number + 1;
}

// The drawing of the whole text finds its invalid bytes and missing characters, and is the
// banner itself unless the text was wrapped, whose pieces are printed by then.
void BannerPrinter::PrintText() {
    // However it ends, the next text starts afresh.
    struct Done {
        BannerPrinter& printer;
        explicit Done(BannerPrinter& owner) : printer(owner) {}
        Done(const Done&) = delete;
        Done& operator=(const Done&) = delete;
        ~Done() {
            printer.drawing_.reset();
            printer.where_.clear();
        }
    } done(*this);
    if (!started_) {
        return;
    }
    started_ = false;
    BannerDrawing& drawing = *drawing_;
    bool wrapped = false;
    if (wrapper_) {
        characters_->Finish([this](char32_t c) { wrapper_->Feed(c); });
        wrapped = wrapper_->Finish();
        characters_.reset();
        wrapper_.reset();
    }
    BannerImage whole = drawing.Finish();
    named_.clear();
    cancelled_ = false;
    if (const auto offset = drawing.FirstInvalidUtf8()) {
        Warn(Translate("invalid UTF-8 at byte offset %s", {std::to_string(*offset)}));
        failed_ = true;
        return;
    }
    if (!wrapped) {
        WarnMissing(drawing.CharactersWithoutGlyph());
        PrintImage(whole);
    }
    spare_ = std::move(whole);
}

// A piece is printed once it is complete, unless an invalid byte has come: then the banners of
// its line stop there.
void BannerPrinter::PrintPiece(std::string_view piece) {
    cancelled_ = cancelled_ || characters_->FirstInvalidUtf8().has_value();
    if (cancelled_) {
        return;
    }
    BannerDrawing drawing(options_.dpi);
    drawing.Append(piece);
    const BannerImage image = drawing.Finish();
    WarnMissing(drawing.CharactersWithoutGlyph());
    PrintImage(image);
}

// Each character once a text, however many of its banners hold it.
void BannerPrinter::WarnMissing(const std::vector<char32_t>& characters) {
    for (const char32_t c : characters) {
        if (!named_.insert(c).second) {
            continue;
        }
        std::string character;
        AppendUtf8(character, c);
        Warn(Translate("no font has '%s' (%s); it is drawn as a box",
                       {character, CodePointName(c)}));
    }
}

void BannerPrinter::PrintImage(const BannerImage& image) {
    // The separator goes before every banner but the first, so the output does not end with an
    // empty line.
    if (printed_) {
        out_.Write(LineEnd(options_));
    }
    printed_ = true;
    if (options_.filters.empty()) {
        // Only the width used for justification is capped: 3000000000 signs count as 2147483647
        // here, while WriteImage still gets the full image.
        const int width = static_cast<int>(std::min(image.SignCount(), (long long)INT_MAX));
        const Padding padding = JustifyPadding(width, maxSigns_, options_.justification);
        WriteImage(out_, image, writer_, {padding.before, padding.after}, LineEnd(options_));
        return;
    }
    CompactBanner banner = CompactBanner::FromImage(image);
    for (const Filter* filter : options_.filters) {
        banner = banner.Filtered(*filter);
    }
    // Measured after the filters, since one that turns the banner swaps its width and height.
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
