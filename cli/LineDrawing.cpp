/*
 * Draws the collected text in memory and reads the drawn lines back into a compact grid.
 */
#include "LineDrawing.h"

#include "BuildBanner.h"
#include "GlyphSource.h"
#include "Utf8.h"

namespace kkuuk {

LineDrawing::Result LineDrawing::Finish() {
    Result result;
    // Taken out before any early return, so the next text starts empty even after invalid input.
    const std::string text = std::move(text_);
    text_.clear();
    result.empty = text.empty();
    result.invalidAt = FirstInvalidUtf8(text);
    if (result.empty || result.invalidAt) {
        return result;
    }
    result.missing = CharactersWithoutGlyph(text);
    MemoryView view;
    BuildBanner(text, view, dpi_);
    const std::vector<std::string>& lines = view.Lines();
    // Counting by kInk's size relies on ink and paper signs having equally many bytes.
    const long long signs = static_cast<long long>(lines.front().size() / kInk.size());
    constexpr long long kDrawnColumns = kSurfaceWidth - 1;
    const int kept = static_cast<int>(std::min(signs, kDrawnColumns + 1));
    SignGrid grid(kept, kBannerRows);
    for (int y = 0; y < kBannerRows; ++y) {
        for (int x = 0; x < kept; ++x) {
            grid.SetInk(
                x, y,
                lines[y].substr(static_cast<std::size_t>(x) * kInk.size(), kInk.size()) == kInk);
        }
    }
    std::optional<CompactBanner::Repeat> repeat;
    if (signs > kDrawnColumns) {
        // The last kept column stands for all the remaining ones, itself included: five columns
        // beyond kDrawnColumns give a count of 5.
        repeat = CompactBanner::Repeat{{true, kept - 1}, signs - kDrawnColumns};
    }
    result.banner = CompactBanner(std::move(grid), repeat);
    return result;
}

}  // namespace kkuuk
