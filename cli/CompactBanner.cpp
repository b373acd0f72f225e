/*
 * Keeps a banner as a bounded grid plus at most one all-ink line that stands for many, and unfolds
 * that line only while writing. FromImage builds the pair from a drawn image, each Filtered call
 * makes a new pair from the last, and WriteTo sends it to the sink. Grid and line position have to
 * change together, or the copies would land on the wrong line.
 */
#include "CompactBanner.h"

#include <algorithm>
#include <string>

#include "BannerOutput.h"
#include "ByteStreams.h"
#include "banner/Banner.h"

namespace kkuuk {

CompactBanner CompactBanner::FromImage(const BannerImage& image) {
    constexpr long long kDrawn = kSurfaceWidth - 1;
    const long long signs = image.SignCount();
    // One column past the drawn ones, when the banner reaches it, stands for all the rest.
    const int width = static_cast<int>(std::min(signs, kDrawn + 1));
    SignGrid grid(width, kBannerRows);
    for (int y = 0; y < kBannerRows; ++y) {
        for (int x = 0; x < width; ++x) {
            // The image counts rows and columns from 1, the grid from 0.
            grid.SetInk(x, y, image.IsInk(y + 1, x + 1));
        }
    }
    if (signs <= kDrawn) {
        return {std::move(grid), std::nullopt};
    }
    // With kDrawn + 5 signs the grid has kDrawn + 1 columns and the last stands for 5, so Width
    // gives kDrawn + 1 + 5 - 1 = kDrawn + 5.
    return {std::move(grid), Repeat{{true, width - 1}, signs - kDrawn}};
}

long long CompactBanner::Width() const {
    const bool wider = repeat_ && repeat_->line.isColumn;
    return grid_.Width() + (wider ? repeat_->copies - 1 : 0);
}

long long CompactBanner::Height() const {
    const bool taller = repeat_ && !repeat_->line.isColumn;
    return grid_.Height() + (taller ? repeat_->copies - 1 : 0);
}

CompactBanner CompactBanner::Filtered(const Filter& filter) const {
    std::optional<Repeat> moved = repeat_;
    if (moved) {
        // The line's position refers to the grid as it was before the filter, so that grid is the
        // one passed.
        moved->line = filter.move(moved->line, grid_);
    }
    return {filter.apply(grid_), moved};
}

void CompactBanner::WriteTo(ByteSink& out, const SignWriter& signs, RowPadding padding,
                            std::string_view lineEnd) const {
    const bool columnRepeats = repeat_ && repeat_->line.isColumn;
    const bool rowRepeats = repeat_ && !repeat_->line.isColumn;
    std::string row;
    const auto writeRow = [&](int y) {
        WriteRepeated(out, signs.Sign(false), padding.before);
        row.clear();
        for (int x = 0; x < grid_.Width(); ++x) {
            if (columnRepeats && repeat_->line.at == x) {
                // Signs gathered so far must go out before the run, which bypasses row.
                out.Write(row);
                row.clear();
                WriteRepeated(out, signs.Sign(true), repeat_->copies);
            } else {
                row += signs.Sign(grid_.IsInk(x, y));
            }
        }
        out.Write(row);
        WriteRepeated(out, signs.Sign(false), padding.after);
        out.Write(lineEnd);
    };
    for (int y = 0; y < grid_.Height(); ++y) {
        const bool repeated = rowRepeats && repeat_->line.at == y;
        for (long long copy = 0; copy < (repeated ? repeat_->copies : 1); ++copy) {
            writeRow(y);
        }
    }
}

}  // namespace kkuuk
