/*
 * Writes part of a banner row: stored pixels as far as the surface reaches, then one uniform run
 * for columns beyond it.
 */
#include "BannerImage.h"

#include <algorithm>

namespace kkuuk {

void BannerImage::AppendRow(std::string& out, int row, const SignWriter& writer, long long first,
                            long long count) const {
    const long long end = std::min(first + count, signs_ + 1);  // one past the last column
    const long long kept = std::min(end, static_cast<long long>(kSurfaceWidth));
    if (first < kept) {
        // Rows and columns count from 1, the raster from 0.
        writer.AppendBits(out, raster_.Row(row - 1), first - 1, kept - first);
    }
    writer.AppendRun(out, true, end - std::max(first, kept));
}

}  // namespace kkuuk
