/*
 * Decodes glyphs on demand from a packed binary strike whose bytes stay with the caller. The
 * constructor reads the header, works out where the glyph records, checkpoints and ink bits begin,
 * and accepts only a length that matches them exactly; the lookups rely on those offsets. Find
 * narrows a character to one range by binary search and turns it into a glyph index. GlyphAt
 * decodes that glyph's record and has InkOffset locate its ink, which is stored as a bare run of
 * bits. A character outside the ranges gives nullopt, while damage ends in Fail, which throws.
 */
#include "GlyphStrike.h"

#include <algorithm>

#include "FontError.h"
#include "StrikeFormat.h"
#include "Utf8.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

std::uint32_t U8(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at];
}
std::uint32_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Low byte first, so 0x34 0x12 gives 0x1234. Nothing here checks at; callers must stay inside
    // the bytes.
    return bytes[at] | (static_cast<std::uint32_t>(bytes[at + 1]) << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return U16(bytes, at) | (U16(bytes, at + 2) << 16);
}
int I16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The narrowing restores the sign: 0xFFFE becomes -2.
    return static_cast<std::int16_t>(U16(bytes, at));
}
int I8(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int8_t>(bytes[at]);
}

}  // namespace

GlyphStrike::GlyphStrike(std::span<const std::uint8_t> bytes, std::string name)
    : bytes_(bytes), name_(std::move(name)) {
    using namespace strike;
    // Must come first, as the header reads below go to fixed offsets unchecked.
    if (bytes.size() < kHeaderSize) {
        Fail(Translate("it is cut short"));
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        Fail(Translate("it is not a glyph strike"));
    }
    if (const std::uint32_t version = U16(bytes, 4); version != kVersion) {
        Fail(Translate("it is of version %s, which this program cannot read",
                       {std::to_string(version)}));
    }
    pixelsPerEm_ = static_cast<int>(U16(bytes, 6));
    ascender_ = I16(bytes, 8);
    descender_ = I16(bytes, 10);
    rangeCount_ = U32(bytes, 12);
    glyphCount_ = U32(bytes, 16);
    const std::uint64_t bitBytes = U32(bytes, 20);
    // MissingGlyph reads record 0 without a check, so one record must exist.
    if (glyphCount_ == 0) {
        Fail(Translate("it has no missing-glyph box"));
    }
    // In 64 bits, so that no count can wrap the sizes around, on 32-bit machines either.
    const std::uint64_t glyphsAt = kHeaderSize + std::uint64_t{rangeCount_} * kRangeSize;
    const std::uint64_t checkpointsAt = glyphsAt + std::uint64_t{glyphCount_} * kGlyphSize;
    const std::uint64_t bitsAt =
        checkpointsAt + std::uint64_t{CheckpointCount(glyphCount_)} * kCheckpointSize;
    // An exact match puts every record below rangeCount_ and glyphCount_ inside the bytes, and
    // lets the offsets be narrowed to size_t without loss.
    if (bytes.size() != bitsAt + bitBytes) {
        Fail(bytes.size() < bitsAt + bitBytes ? Translate("it is cut short")
                                              : Translate("it holds more than its tables say"));
    }
    glyphsAt_ = static_cast<std::size_t>(glyphsAt);
    checkpointsAt_ = static_cast<std::size_t>(checkpointsAt);
    bitsAt_ = static_cast<std::size_t>(bitsAt);
    bitCount_ = bitBytes * 8;
}

GlyphStrike::Range GlyphStrike::RangeAt(std::uint32_t index) const {
    const std::size_t at = strike::kHeaderSize + std::size_t{index} * strike::kRangeSize;
    return {U32(bytes_, at), U32(bytes_, at + 4), U32(bytes_, at + 8)};
}

std::uint32_t GlyphStrike::RangeFirst(std::uint32_t index) const {
    return U32(bytes_, strike::kHeaderSize + std::size_t{index} * strike::kRangeSize);
}

std::optional<Glyph> GlyphStrike::Find(char32_t codePoint) const {
    // The last range that starts at or before codePoint.
    std::uint32_t low = 0;
    std::uint32_t high = rangeCount_;
    // Ranges before low start at or before codePoint, those from high on start after it. With
    // starts 32, 160 and 12288, looking for 200 moves low to 2, then high to 2, which picks range
    // 1.
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (RangeFirst(middle) <= codePoint) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == 0) {
        return std::nullopt;
    }
    const Range range = RangeAt(low - 1);
    // Cannot wrap: low moved past this range only after its start was found to be no greater than
    // codePoint.
    const std::uint32_t offset = codePoint - range.first;
    if (offset >= range.count) {
        return std::nullopt;
    }
    // Every character of such a range shares the one box, so the offset is not added.
    if (range.glyph == strike::kMissingGlyph) {
        return MissingGlyph();
    }
    // Ranges are checked as they are used, so that opening a strike reads none of them. Ranges
    // out of order can only give the wrong glyph, never a read outside the strike.
    if (std::uint64_t{range.glyph} + offset >= glyphCount_) {
        Fail(Translate("its range at %s lies past its glyphs", {CodePointName(range.first)}));
    }
    return GlyphAt(range.glyph + offset, false);
}

// Gives the bit where a glyph's ink starts. Records hold no offset, so the areas of the glyphs
// since the last checkpoint are added up: after a glyph of 5 by 7 pixels the next starts 35 bits
// on.
std::uint64_t GlyphStrike::InkOffset(std::uint32_t index) const {
    const std::uint32_t checkpoint = index / strike::kCheckpointInterval;
    std::uint64_t offset = U32(bytes_, checkpointsAt_ + std::size_t{checkpoint} * 4);
    for (std::uint32_t i = checkpoint * strike::kCheckpointInterval; i < index; ++i) {
        const std::size_t at = glyphsAt_ + std::size_t{i} * strike::kGlyphSize;
        offset += std::uint64_t{U8(bytes_, at + 3)} * U8(bytes_, at + 4);
    }
    return offset;
}

Glyph GlyphStrike::GlyphAt(std::uint32_t index, bool missing) const {
    const std::size_t at = glyphsAt_ + std::size_t{index} * strike::kGlyphSize;
    Glyph glyph;
    glyph.advance = static_cast<int>(U8(bytes_, at));
    glyph.left = I8(bytes_, at + 1);
    glyph.top = I8(bytes_, at + 2);
    glyph.width = static_cast<int>(U8(bytes_, at + 3));
    glyph.rows = static_cast<int>(U8(bytes_, at + 4));
    glyph.missing = missing;
    const std::uint64_t size = static_cast<std::uint64_t>(glyph.width) * glyph.rows;
    const std::uint64_t first = InkOffset(index);
    // The first test keeps the subtraction in the second from wrapping.
    if (first > bitCount_ || size > bitCount_ - first) {
        Fail(Translate("the ink of its glyph %s lies past its end", {std::to_string(index)}));
    }
    const std::uint8_t* bits = bytes_.data() + bitsAt_;
    glyph.ink.resize(size);
    for (std::uint64_t i = 0; i < size; ++i) {
        const std::uint64_t bit = first + i;
        // Highest bit first: bit 10 is in byte 1, shifted down by 5. Glyphs need not start on a
        // byte.
        glyph.ink[i] = (bits[bit >> 3] >> (7 - (bit & 7))) & 1;
    }
    PackGlyphBits(glyph);
    return glyph;
}

void GlyphStrike::Fail(const std::string& reason) const {
    throw FontError(Translate("Cannot use glyph strike '%s': %s", {name_, reason}));
}

}  // namespace kkuuk
