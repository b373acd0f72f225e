#include "BannerOutput.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kkuuk {
namespace {

constexpr long long kChunkSigns = 4096;

// Writes every row of a short banner into one room of the sink, so that a run of many short
// lines asks the sink once a banner rather than once a row; false where the sink has no such
// room.
bool WriteRowsAtOnce(ByteSink& out, const BannerImage& image, const SignWriter& writer,
                     std::string_view lineEnd) {
    char* room = out.Room(BannerBytes(image, writer, lineEnd));
    if (room == nullptr) {
        return false;
    }
    WriteRowsInPlace(room, image, writer, lineEnd);
    return true;
}

}  // namespace

void WriteRepeated(ByteSink& out, std::string_view sign, long long count) {
    if (count <= 0) {
        return;
    }
    // The chunk doubles until it is whole: a dozen copies rather than one a sign.
    std::string chunk(static_cast<std::size_t>(std::min(count, kChunkSigns)) * sign.size(), '\0');
    std::memcpy(chunk.data(), sign.data(), sign.size());
    for (std::size_t filled = sign.size(); filled < chunk.size(); filled *= 2) {
        std::memcpy(chunk.data() + filled, chunk.data(), std::min(filled, chunk.size() - filled));
    }
    for (long long left = count; left > 0; left -= kChunkSigns) {
        const auto signs = static_cast<std::size_t>(std::min(left, kChunkSigns));
        out.Write(std::string_view(chunk).substr(0, signs * sign.size()));
    }
}

void WriteImage(ByteSink& out, const BannerImage& image, const SignWriter& writer,
                RowPadding padding, std::string_view lineEnd) {
    const long long signs = image.SignCount();
    const long long drawn = std::min(signs, static_cast<long long>(kSurfaceWidth - 1));
    // The common case: the rows and their line ends written straight into the sink, all at once
    // or else a row at a time, else in one write a row.
    const bool whole = signs == drawn && padding.after == 0;
    const bool inPlace = whole && writer.WritesInPlace();
    const std::size_t size = image.RowSize(writer);
    if (inPlace && padding.before <= 0 && WriteRowsAtOnce(out, image, writer, lineEnd)) {
        return;
    }
    std::string row;
    for (int y = 1; y <= kBannerRows; ++y) {
        if (padding.before > 0) {
            WriteRepeated(out, writer.Sign(false), padding.before);
        }
        if (char* room = inPlace ? out.Room(size + lineEnd.size()) : nullptr) {
            image.WriteRow(room, y, writer);
            WriteLineEnd(room + size, lineEnd);
            continue;
        }
        if (whole) {
            image.WriteRow(row, y, writer);
            row += lineEnd;
            out.Write(row);
            continue;
        }
        row.clear();
        image.AppendRow(row, y, writer, 1, drawn);
        out.Write(row);
        WriteRepeated(out, writer.Sign(true), signs - drawn);
        WriteRepeated(out, writer.Sign(false), padding.after);
        out.Write(lineEnd);
    }
}

}  // namespace kkuuk
