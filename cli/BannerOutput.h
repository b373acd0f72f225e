#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "ByteStreams.h"
#include "banner/Banner.h"

namespace kkuuk {

// Paper signs around each row of a banner, which may be far wider than the banner.
struct RowPadding {
    long long before = 0;
    long long after = 0;
};

// Writes lineEnd at target and returns its end. A line end is LF or CR LF, in UTF-8 or, for
// JavaScript, in UTF-16: copies of a length the compiler knows are a move or two, where memcpy
// would be a call (in WebAssembly one out of the module) costing more than a short row.
inline char* WriteLineEnd(char* target, std::string_view lineEnd) {
    switch (lineEnd.size()) {
        case 1:
            *target = lineEnd.front();
            return target + 1;
        case 2:
            std::memcpy(target, lineEnd.data(), 2);
            return target + 2;
        case 4:
            std::memcpy(target, lineEnd.data(), 4);
            return target + 4;
        default:
            std::memcpy(target, lineEnd.data(), lineEnd.size());
            return target + lineEnd.size();
    }
}

// The bytes of image's 13 rows, each ended by lineEnd; BannerTooLong where they cannot be held.
inline std::size_t BannerBytes(const BannerImage& image, const SignWriter& writer,
                               std::string_view lineEnd) {
    return CheckedSize(kBannerRows, image.RowSize(writer),
                       static_cast<unsigned long long>(kBannerRows) * lineEnd.size());
}

// Writes image's 13 rows, each ended by lineEnd, into BannerBytes of room at target, for signs
// that the writer writes in place: one call for a whole banner.
inline void WriteRowsInPlace(char* target, const BannerImage& image, const SignWriter& writer,
                             std::string_view lineEnd) {
    const std::size_t size = image.RowSize(writer);
    const std::size_t pitch = size + lineEnd.size();
    image.WriteRows(target, pitch, writer);
    for (int y = 0; y < kBannerRows; ++y) {
        WriteLineEnd(target + y * pitch + size, lineEnd);
    }
}

// Writes count copies of sign, a few kilobytes at a time.
void WriteRepeated(ByteSink& out, std::string_view sign, long long count);

// Writes the 13 rows of image, each between its padding and ended by lineEnd, in pieces of a
// few kilobytes however wide the banner.
void WriteImage(ByteSink& out, const BannerImage& image, const SignWriter& writer,
                RowPadding padding, std::string_view lineEnd);

}  // namespace kkuuk
