#include "Companion.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "BuildBanner.h"
#include "CompanionOptions.h"
#include "GlyphSource.h"
#include "Terminal.h"
#include "Utf8.h"

namespace kkuuk {
namespace {

constexpr std::string_view kProgram = "kkuuk-banner: ";

std::string_view LineEnd(const CompanionOptions& options) {
    return options.crlf ? "\r\n" : "\n";
}

// Writes each banner line as soon as it is complete, with the signs the user chose, so that
// memory grows with one line and not with the whole banner.
class StreamView final : public OutputView {
public:
    StreamView(std::ostream& out, const CompanionOptions& options) : out_(out), options_(options) {}

    void Clear() override {}
    void AppendLine(std::string_view line) override {
        if (options_.ink == kInk && options_.paper == kPaper) {
            out_.write(line.data(), static_cast<std::streamsize>(line.size()));
        } else {
            translated_.clear();
            for (std::size_t i = 0; i < line.size(); i += kInk.size()) {
                translated_ += line.substr(i, kInk.size()) == kInk ? options_.ink : options_.paper;
            }
            out_.write(translated_.data(), static_cast<std::streamsize>(translated_.size()));
        }
        out_ << LineEnd(options_);
    }

private:
    std::ostream& out_;
    const CompanionOptions& options_;
    std::string translated_;
};

std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += i == 0 ? "" : " ";
        text += words[i];
    }
    return text;
}

std::string CodePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

class BannerPrinter {
public:
    BannerPrinter(const CompanionOptions& options, std::ostream& out, std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          maxSigns_(options.terminalWidth
                        ? TerminalColumns() /
                              (options.cellWidth ? options.cellWidth : LocaleSignWidth())
                        : options.width),
          measure_(0, 0, options.dpi) {}

    // Prints the banners of one text; where names the text in messages.
    void Print(std::string_view text, std::string_view where) {
        if (const auto offset = FirstInvalidUtf8(text)) {
            err_ << kProgram << where << ": invalid UTF-8 at byte offset " << *offset << '\n';
            failed_ = true;
            return;
        }
        if (text.empty()) {
            return;
        }
        WarnOfMissingGlyphs(text, where);
        if (maxSigns_ == 0 && options_.filters.empty()) {
            StartBanner();
            StreamView view(out_, options_);
            BuildBanner(text, view, options_.dpi);
            return;
        }
        for (const std::string& piece : WrapText(text, maxSigns_, measure_)) {
            MemoryView view;
            BuildBanner(piece, view, options_.dpi);
            PrintGrid(ApplyFilters(SignGrid::FromLines(view.Lines()), options_.filters));
        }
    }

    bool Failed() const { return failed_; }

private:
    void StartBanner() {
        if (printed_) {
            out_ << LineEnd(options_);
        }
        printed_ = true;
    }

    void PrintGrid(const SignGrid& grid) {
        StartBanner();
        const Padding padding = JustifyPadding(grid.Width(), maxSigns_, options_.justification);
        for (int y = 0; y < grid.Height(); ++y) {
            WritePaper(padding.before);
            out_ << grid.Row(y, options_.ink, options_.paper);
            WritePaper(padding.after);
            out_ << LineEnd(options_);
        }
    }

    // Writes count paper signs a kilo-sign at a time.
    void WritePaper(int count) {
        constexpr int kChunk = 1024;
        std::string chunk;
        for (int i = 0; i < std::min(count, kChunk); ++i) {
            chunk += options_.paper;
        }
        for (int left = count; left > 0; left -= kChunk) {
            const int signs = std::min(left, kChunk);
            out_.write(chunk.data(), static_cast<std::streamsize>(options_.paper.size()) * signs);
        }
    }

    void WarnOfMissingGlyphs(std::string_view text, std::string_view where) {
        for (const char32_t c : CharactersWithoutGlyph(text)) {
            std::string character;
            AppendUtf8(character, c);
            err_ << kProgram << where << ": no font has '" << character << "' (" << CodePointName(c)
                 << "); it is drawn as a box\n";
        }
    }

    const CompanionOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    int maxSigns_;
    TextSurface measure_;
    bool printed_ = false;
    bool failed_ = false;
};

void PrintInputLines(std::istream& in, BannerPrinter& printer) {
    std::string line;
    for (long long number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        printer.Print(line, "line " + std::to_string(number));
    }
}

void PrintFilterList(std::ostream& out) {
    for (const Filter& filter : AllFilters()) {
        out << filter.name << std::string(8 - filter.name.size(), ' ') << filter.description
            << '\n';
    }
}

}  // namespace

int RunCompanion(const std::vector<std::string_view>& arguments, std::istream& in,
                 std::ostream& out, std::ostream& err) {
    CompanionOptions options;
    try {
        options = ParseCompanionOptions(arguments);
    } catch (const UsageError& error) {
        err << kProgram << error.what() << "\n" << kProgram << "try 'kkuuk-banner --help'\n";
        return kExitUsage;
    }
    if (options.help) {
        out << kCompanionHelp;
        return kExitSuccess;
    }
    if (options.version) {
        out << "kkuuk-banner " << KKUUK_VERSION << '\n';
        return kExitSuccess;
    }
    if (options.listFilters) {
        PrintFilterList(out);
        return kExitSuccess;
    }
    BannerPrinter printer(options, out, err);
    if (options.words.empty()) {
        PrintInputLines(in, printer);
    } else {
        printer.Print(JoinWords(options.words), "text");
    }
    out.flush();
    return printer.Failed() ? kExitUnusableInput : kExitSuccess;
}

}  // namespace kkuuk
