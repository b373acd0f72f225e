#pragma once

#include <optional>
#include <string_view>

#include "Filters.h"
#include "SignGrid.h"

namespace kkuuk {

class ByteSink;

struct SignPair {
    std::string_view ink;
    std::string_view paper;
};

// Writes count copies of sign, a few kilobytes at a time.
void WriteRepeated(ByteSink& out, std::string_view sign, long long count);

// A banner of any width in constant memory. From the 3000th column on every column of a banner
// is ink, so one all-ink column of the grid stands for all of them; once a filter has turned
// the banner, that line is a row. Filters keep track of where the line went.
class CompactBanner {
public:
    // Line `line` of the grid, all ink, stands for `copies` lines.
    struct Repeat {
        GridLine line;
        long long copies = 1;
    };

    CompactBanner() = default;
    CompactBanner(SignGrid grid, std::optional<Repeat> repeat)
        : grid_(std::move(grid)), repeat_(repeat) {}

    // The width and height in signs of the banner drawn out.
    long long Width() const;
    long long Height() const;

    CompactBanner Filtered(const Filter& filter) const;

    // Writes the banner row by row, each row between paper signs before and after and ended
    // by lineEnd.
    void WriteTo(ByteSink& out, const SignPair& signs, long long before, long long after,
                 std::string_view lineEnd) const;

    const SignGrid& Grid() const { return grid_; }
    const std::optional<Repeat>& Repetition() const { return repeat_; }

private:
    SignGrid grid_;
    std::optional<Repeat> repeat_;
};

}  // namespace kkuuk
