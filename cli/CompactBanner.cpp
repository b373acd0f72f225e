#include "CompactBanner.h"

#include <algorithm>
#include <string>

#include "ByteStreams.h"

namespace kkuuk {

void WriteRepeated(ByteSink& out, std::string_view sign, long long count) {
    constexpr long long kChunkSigns = 1024;
    std::string chunk;
    for (long long i = 0; i < std::min(count, kChunkSigns); ++i) {
        chunk += sign;
    }
    for (long long left = count; left > 0; left -= kChunkSigns) {
        const auto signs = static_cast<std::size_t>(std::min(left, kChunkSigns));
        out.Write(std::string_view(chunk).substr(0, signs * sign.size()));
    }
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
        moved->line = filter.move(moved->line, grid_);
    }
    return {filter.apply(grid_), moved};
}

void CompactBanner::WriteTo(ByteSink& out, const SignPair& signs, long long before, long long after,
                            std::string_view lineEnd) const {
    const auto writeRow = [&](int y) {
        WriteRepeated(out, signs.paper, before);
        std::string row;
        for (int x = 0; x < grid_.Width(); ++x) {
            if (repeat_ && repeat_->line.isColumn && repeat_->line.at == x) {
                out.Write(row);
                row.clear();
                WriteRepeated(out, signs.ink, repeat_->copies);
            } else {
                row += grid_.IsInk(x, y) ? signs.ink : signs.paper;
            }
        }
        out.Write(row);
        WriteRepeated(out, signs.paper, after);
        out.Write(lineEnd);
    };
    for (int y = 0; y < grid_.Height(); ++y) {
        const bool repeated = repeat_ && !repeat_->line.isColumn && repeat_->line.at == y;
        for (long long copy = 0; copy < (repeated ? repeat_->copies : 1); ++copy) {
            writeRow(y);
        }
    }
}

}  // namespace kkuuk
