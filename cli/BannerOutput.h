#pragma once

#include <string_view>

#include "ByteStreams.h"
#include "banner/Banner.h"

namespace kkuuk {

// Paper signs around each row of a banner, which may be far wider than the banner.
struct RowPadding {
    long long before = 0;
    long long after = 0;
};

// Writes count copies of sign, a few kilobytes at a time.
void WriteRepeated(ByteSink& out, std::string_view sign, long long count);

// Writes the 13 rows of image, each between its padding and ended by lineEnd, in pieces of a
// few kilobytes however wide the banner.
void WriteImage(ByteSink& out, const BannerImage& image, const SignWriter& writer,
                RowPadding padding, std::string_view lineEnd);

}  // namespace kkuuk
