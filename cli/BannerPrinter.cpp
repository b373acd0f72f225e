#include "BannerPrinter.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "GlyphSource.h"
#include "Terminal.h"
#include "Utf8.h"
#include "Wrapping.h"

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
      measure_(0, 0, options.dpi),
      drawing_(options.dpi) {}

void BannerPrinter::Print(std::string_view text, std::string_view where) {
    if (Wraps()) {
        PrintWrapped(text, where);
    } else {
        drawing_.Feed(text);
        PrintDrawing(where);
    }
}

void BannerPrinter::Feed(std::string_view piece) {
    if (Wraps()) {
        line_ += piece;
    } else {
        drawing_.Feed(piece);
    }
}

void BannerPrinter::End(long long number) {
    const std::string where = "line " + std::to_string(number);
    if (Wraps()) {
        PrintWrapped(line_, where);
        line_.clear();
    } else {
        PrintDrawing(where);
    }
}

void BannerPrinter::PrintDrawing(std::string_view where) {
    LineDrawing::Result drawn = drawing_.Finish();
    if (drawn.invalidAt) {
        Warn(where, "invalid UTF-8 at byte offset " + std::to_string(*drawn.invalidAt));
        failed_ = true;
        return;
    }
    if (drawn.empty) {
        return;
    }
    WarnOfMissingGlyphs(drawn.missing, where);
    PrintBanner(std::move(drawn.banner));
}

void BannerPrinter::PrintWrapped(std::string_view text, std::string_view where) {
    if (const auto offset = FirstInvalidUtf8(text)) {
        Warn(where, "invalid UTF-8 at byte offset " + std::to_string(*offset));
        failed_ = true;
        return;
    }
    if (text.empty()) {
        return;
    }
    WarnOfMissingGlyphs(CharactersWithoutGlyph(text), where);
    for (const std::string& piece : WrapText(text, maxSigns_, measure_)) {
        drawing_.Feed(piece);
        PrintBanner(std::move(drawing_.Finish().banner));
    }
}

void BannerPrinter::PrintBanner(CompactBanner banner) {
    for (const Filter* filter : options_.filters) {
        banner = banner.Filtered(*filter);
    }
    if (printed_) {
        out_.Write(LineEnd(options_));
    }
    printed_ = true;
    const int width = static_cast<int>(std::min<long long>(banner.Width(), INT_MAX));
    const Padding padding = JustifyPadding(width, maxSigns_, options_.justification);
    banner.WriteTo(out_, {options_.ink, options_.paper}, padding.before, padding.after,
                   LineEnd(options_));
}

void BannerPrinter::Warn(std::string_view where, std::string_view message) {
    err_.Write("kkuuk-banner: " + std::string(where) + ": " + std::string(message) + "\n");
    err_.Flush();
}

void BannerPrinter::WarnOfMissingGlyphs(const std::vector<char32_t>& missing,
                                        std::string_view where) {
    for (const char32_t c : missing) {
        std::string character;
        AppendUtf8(character, c);
        Warn(where,
             "no font has '" + character + "' (" + CodePointName(c) + "); it is drawn as a box");
    }
}

}  // namespace kkuuk
