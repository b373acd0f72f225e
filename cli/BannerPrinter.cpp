#include "BannerPrinter.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "CompactBanner.h"
#include "Terminal.h"
#include "banner/Utf8.h"

namespace kkuuk {
namespace {

std::string CodePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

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
      writer_(options.ink, options.paper) {
    if (Wraps()) {
        measure_.emplace(0, 0, options_.dpi);
    }
}

void BannerPrinter::Print(std::string_view text, std::string_view where) {
    Feed(text);
    PrintText(where);
}

void BannerPrinter::Feed(std::string_view piece) {
    if (piece.empty()) {
        return;
    }
    if (!drawing_) {
        drawing_.emplace(options_.dpi);
    }
    started_ = true;
    drawing_->Append(piece);
    if (Wraps()) {
        if (!wrapper_) {
            characters_.emplace();
            wrapper_.emplace(maxSigns_, *measure_);
        }
        characters_->Feed(piece, [this](char32_t c) { wrapper_->Feed(c); });
    }
}

void BannerPrinter::End(long long number) {
    PrintText("line " + std::to_string(number));
}

// The drawing of the whole text finds its invalid bytes and missing characters, and is the
// banner itself unless the text must be wrapped.
void BannerPrinter::PrintText(std::string_view where) {
    if (!started_) {
        return;
    }
    started_ = false;
    BannerDrawing drawing = std::move(*drawing_);
    drawing_.reset();
    WrappedPieces pieces;
    if (wrapper_) {
        characters_->Finish([this](char32_t c) { wrapper_->Feed(c); });
        pieces = wrapper_->Finish();
        characters_.reset();
        wrapper_.reset();
    }
    const BannerImage whole = drawing.Finish();
    if (const auto offset = drawing.FirstInvalidUtf8()) {
        Warn(where, "invalid UTF-8 at byte offset " + std::to_string(*offset));
        failed_ = true;
        return;
    }
    for (const char32_t c : drawing.CharactersWithoutGlyph()) {
        std::string character;
        AppendUtf8(character, c);
        Warn(where,
             "no font has '" + character + "' (" + CodePointName(c) + "); it is drawn as a box");
    }
    if (pieces.Count() == 0) {
        PrintImage(whole);
        return;
    }
    for (std::size_t i = 0; i < pieces.Count(); ++i) {
        BannerDrawing pieceDrawing(options_.dpi);
        pieceDrawing.Append(pieces[i]);
        PrintImage(pieceDrawing.Finish());
    }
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

void BannerPrinter::Warn(std::string_view where, std::string_view message) {
    err_.Write("kkuuk-banner: " + std::string(where) + ": " + std::string(message) + "\n");
    err_.Flush();
}

}  // namespace kkuuk
