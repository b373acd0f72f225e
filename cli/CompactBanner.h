#pragma once

#include <optional>
#include <string_view>

#include "Filters.h"
#include "SignGrid.h"

namespace kkuuk {

class BannerImage;
class ByteSink;
class SignWriter;
struct RowPadding;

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

    static CompactBanner FromImage(const BannerImage& image);

    // The width and height in signs of the banner drawn out.
    long long Width() const;
    long long Height() const;

    CompactBanner Filtered(const Filter& filter) const;

    // Writes the banner row by row, each row between its padding and ended by lineEnd.
    void WriteTo(ByteSink& out, const SignWriter& signs, RowPadding padding,
                 std::string_view lineEnd) const;

private:
    SignGrid grid_;
    std::optional<Repeat> repeat_;
};

}  // namespace kkuuk
