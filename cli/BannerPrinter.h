#pragma once

#include <string>
#include <string_view>

#include "ByteStreams.h"
#include "CompactBanner.h"
#include "CompanionOptions.h"
#include "LineDrawing.h"
#include "LineSplitter.h"
#include "TextSurface.h"

namespace kkuuk {

// Prints the banners of texts as the options ask: wrapped, filtered and justified, one empty
// line between two banners, with warnings and errors on err.
class BannerPrinter final : public LineHandler {
public:
    BannerPrinter(const CompanionOptions& options, ByteSink& out, ByteSink& err);

    // Prints the banners of one whole text; where names the text in messages.
    void Print(std::string_view text, std::string_view where);

    // A line of standard input, piece by piece.
    void Feed(std::string_view piece) override;
    void End(long long number) override;

    bool Failed() const { return failed_; }

private:
    bool Wraps() const { return maxSigns_ > 0; }
    void PrintDrawing(std::string_view where);
    void PrintWrapped(std::string_view text, std::string_view where);
    void PrintBanner(CompactBanner banner);
    void Warn(std::string_view where, std::string_view message);
    void WarnOfMissingGlyphs(const std::vector<char32_t>& missing, std::string_view where);

    const CompanionOptions& options_;
    ByteSink& out_;
    ByteSink& err_;
    int maxSigns_;
    TextSurface measure_;
    LineDrawing drawing_;
    std::string line_;  // a line being wrapped is held whole
    bool printed_ = false;
    bool failed_ = false;
};

}  // namespace kkuuk
