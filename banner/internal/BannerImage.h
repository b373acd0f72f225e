#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "BannerSize.h"
#include "InkRaster.h"
#include "SignWriter.h"

namespace kkuuk {

inline constexpr int kSurfaceWidth = 3000;
inline constexpr int kSurfaceHeight = 14;
inline constexpr int kBannerRows = 13;

// The 13 rows of a banner: sign j of row k is ink where the pixel (j, k) of the drawn surface
// is. Columns from the surface's width on lie outside it and are all ink, so only the columns
// before it are kept, and a banner of any width takes the same few kilobytes.
class BannerImage {
public:
    // Every column of a banner as wide as width + 1 signs starts as paper.
    explicit BannerImage(long long signs)
        : signs_(signs), raster_(1, 1, kSurfaceWidth - 1, kBannerRows) {}
    // The same in the memory of a banner no longer needed: a run of many short lines then
    // allocates no raster a line.
    BannerImage(BannerImage&& used, long long signs) : BannerImage(std::move(used)) {
        signs_ = signs;
        raster_.ToPaper();
    }

    // The number of signs in each row: the text's width + 1.
    long long SignCount() const { return signs_; }

    // Row 1 … 13, column 1 … SignCount().
    bool IsInk(int row, long long column) const {
        return column >= kSurfaceWidth || raster_.IsInk(column, row);
    }

    // Appends the signs of columns first … first + count - 1 of row, as far as the banner goes.
    void AppendRow(std::string& out, int row, const SignWriter& writer, long long first,
                   long long count) const;
    void AppendRow(std::string& out, int row, const SignWriter& writer) const {
        AppendRow(out, row, writer, 1, signs_);
    }
    // Makes line the signs of row, written in place where the writer can (so the rows after
    // the first, all as long, are not filled with zeros before they are written).
    void WriteRow(std::string& line, int row, const SignWriter& writer) const;
    // For a writer that WritesInPlace: the bytes of a row, and the row written into that many
    // at target.
    std::size_t RowSize(const SignWriter& writer) const {
        return CheckedSize(static_cast<unsigned long long>(std::max(signs_, 0LL)),
                           writer.Sign(true).size());
    }
    void WriteRow(char* target, int row, const SignWriter& writer) const;
    // Every row so, row k at target + (k - 1) * pitch.
    void WriteRows(char* target, std::size_t pitch, const SignWriter& writer) const;

    InkRaster& Raster() { return raster_; }
    void SetSignCount(long long signs) { signs_ = signs; }

private:
    long long signs_;
    InkRaster raster_;  // rows 1 … 13, columns 1 … 2999
};

}  // namespace kkuuk
