#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "BannerImage.h"
#include "BannerSize.h"
#include "SignWriter.h"

namespace kkuuk {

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

// The banner of text at dpi written whole into out, its rows ended by lineEnd, where nothing
// wraps or filters it and signs writes in place: for a caller that wants a short banner at once
// (the npm engine), where the rows and warnings of a printer cost more than drawing it. The
// image of the last such banner is drawn into for the next, and out keeps the last banner's
// bytes, so that a banner no longer than it is written over them rather than filled with zeros
// first. False, with out untouched, for an empty text or one holding invalid UTF-8, or for signs
// that are not written in place. Throws as BannerDrawing does.
bool WriteWholeBanner(std::string_view text, int dpi, const SignWriter& signs,
                      std::string_view lineEnd, std::string& out);

}  // namespace kkuuk
