/*
 * Writes a banner's rows out as signs, either appended to a string or placed in memory the caller
 * has sized. Columns up to 2999 come from the raster's bits; later ones lie outside it and are
 * written as one run of ink. Rows and columns count from 1 here but from 0 in the raster, hence
 * each - 1.
 */
#include "BannerImage.h"

#include <algorithm>

namespace kkuuk {

void BannerImage::AppendRow(std::string& out, int row, const SignWriter& writer, long long first,
                            long long count) const {
    const long long end = std::min(first + count, signs_ + 1);  // one past the last column
    // With 3005 signs, first 2998 and count 10, end is 3006 and kept 3000: two signs come from the
    // raster and six from the run.
    const long long kept = std::min(end, static_cast<long long>(kSurfaceWidth));
    if (first < kept) {
        writer.AppendBits(out, raster_.Row(row - 1), first - 1, kept - first);
    }
    writer.AppendRun(out, true, end - std::max(first, kept));
}

void BannerImage::WriteRow(std::string& line, int row, const SignWriter& writer) const {
    if (!writer.WritesInPlace()) {
        line.clear();
        AppendRow(line, row, writer);
        return;
    }
    line.resize(RowSize(writer));
    WriteRow(line.data(), row, writer);
}

void BannerImage::WriteRow(char* target, int row, const SignWriter& writer) const {
    const long long kept = std::clamp(signs_, 0LL, static_cast<long long>(kSurfaceWidth - 1));
    char* end = writer.WriteBits(target, raster_.Row(row - 1), 0, kept);
    if (signs_ > kept) {
        writer.WriteRun(end, true, signs_ - kept);
    }
}

void BannerImage::WriteRows(char* target, std::size_t pitch, const SignWriter& writer) const {
    const long long kept = std::clamp(signs_, 0LL, static_cast<long long>(kSurfaceWidth - 1));
    writer.WriteRows(target, pitch, raster_.Row(0), raster_.Stride(), kBannerRows, kept);
    if (signs_ > kept) {
        const std::size_t drawn = static_cast<std::size_t>(kept) * writer.Sign(true).size();
        for (int row = 0; row < kBannerRows; ++row) {
            writer.WriteRun(target + row * pitch + drawn, true, signs_ - kept);
        }
    }
}

}  // namespace kkuuk
