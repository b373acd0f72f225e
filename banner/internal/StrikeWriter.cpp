/*
 * Packs a set of glyphs into the byte layout that StrikeFormat.h describes. EncodeStrike first has
 * Ranges number the glyphs and group their characters, then packs the ink into bits while noting
 * checkpoints, and only then writes header, ranges, metrics, checkpoints and bits, because the
 * header holds the counts of what follows. The glyph list that Ranges fills sets the order of
 * metrics, checkpoints and ink alike, so all three agree on glyph numbers. Metrics and checkpoint
 * offsets pass through Checked, which throws rather than let a number be cut short.
 */
#include "StrikeWriter.h"

#include <string>

#include "FontError.h"
#include "StrikeFormat.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    // Writes the low size bytes of value, lowest first, and drops the higher ones, so callers
    // check the range beforehand.
    void Put(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

// what is a Translatable name, as "an advance".
std::uint32_t Checked(long long value, long long low, long long high, const char* what) {
    if (value < low || value > high) {
        throw FontError(Translate(
            "Cannot write a glyph strike: %s is %s, outside %s … %s",
            {Translate(what), std::to_string(value), std::to_string(low), std::to_string(high)}));
    }
    // A negative value wraps modulo 2^32, and its low bytes are its two's complement form: -3
    // becomes 0xFFFFFFFD, which Put writes as 0xFD in one byte.
    return static_cast<std::uint32_t>(value);
}

struct Range {
    char32_t first;
    std::uint32_t count;
    std::uint32_t glyph;
};

// Runs of consecutive characters: those with glyphs numbered in order from 1, those drawn as
// the missing-glyph box pointing at glyph 0.
std::vector<Range> Ranges(const StrikeContents& contents, std::vector<const Glyph*>& glyphs) {
    std::vector<Range> ranges;
    for (const auto& [c, glyph] : contents.glyphs) {
        // The size before the push is the glyph's own number. The caller has already put the
        // missing-glyph box at 0, so real glyphs start at 1 and 0 can mark a missing range.
        const std::uint32_t index =
            glyph.missing ? strike::kMissingGlyph : static_cast<std::uint32_t>(glyphs.size());
        if (!glyph.missing) {
            // Points into contents, which must stay unchanged while the list is in use.
            glyphs.push_back(&glyph);
        }
        if (!ranges.empty()) {
            Range& last = ranges.back();
            const bool lastIsMissing = last.glyph == strike::kMissingGlyph;
            // The map yields characters in rising order and glyphs are numbered in that order, so
            // neighbours of the same kind need only a larger count. With A and B present, C
            // missing and D present, the ranges are A–B from glyph 1, C at glyph 0 and D from
            // glyph 3.
            if (last.first + last.count == c && lastIsMissing == glyph.missing) {
                ++last.count;
                continue;
            }
        }
        ranges.push_back({c, 1, index});
    }
    return ranges;
}

void PutGlyphMetrics(ByteWriter& out, const Glyph& glyph) {
    out.Put(Checked(glyph.advance, 0, 255, Translatable("an advance")), 1);
    out.Put(Checked(glyph.left, -128, 127, Translatable("a left bearing")), 1);
    out.Put(Checked(glyph.top, -128, 127, Translatable("a top bearing")), 1);
    out.Put(Checked(glyph.width, 0, 255, Translatable("a glyph width")), 1);
    out.Put(Checked(glyph.rows, 0, 255, Translatable("a glyph height")), 1);
}

}  // namespace

std::vector<std::uint8_t> EncodeStrike(const StrikeContents& contents) {
    std::vector<const Glyph*> glyphs = {&contents.missingGlyph};
    const std::vector<Range> ranges = Ranges(contents, glyphs);

    std::vector<std::uint8_t> bits;
    std::vector<std::uint32_t> checkpoints;
    std::uint64_t bitCount = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Taken before the glyph's ink is added, so the offset is where glyph 0, 64, 128 and so on
        // begins.
        if (i % strike::kCheckpointInterval == 0) {
            checkpoints.push_back(Checked(static_cast<long long>(bitCount), 0, UINT32_MAX,
                                          Translatable("the ink's bit offset")));
        }
        for (const std::uint8_t ink : glyphs[i]->ink) {
            // Bytes are started by the running bit count, not per glyph, so a glyph may begin in
            // the middle of a byte: after 10 bits the next pixel goes to mask 0x20 of the second
            // byte.
            if (bitCount % 8 == 0) {
                bits.push_back(0);
            }
            if (ink) {
                bits.back() |= static_cast<std::uint8_t>(0x80 >> (bitCount % 8));
            }
            ++bitCount;
        }
    }

    std::vector<std::uint8_t> bytes;
    bytes.reserve(strike::kHeaderSize + ranges.size() * strike::kRangeSize +
                  glyphs.size() * strike::kGlyphSize +
                  checkpoints.size() * strike::kCheckpointSize + bits.size());
    ByteWriter out(bytes);
    for (const char letter : strike::kMagic) {
        out.Put(static_cast<std::uint8_t>(letter), 1);
    }
    out.Put(strike::kVersion, 2);
    out.Put(Checked(contents.pixelsPerEm, 1, 65535, Translatable("the pixel size")), 2);
    out.Put(Checked(contents.ascender, -32768, 32767, Translatable("the ascender")), 2);
    out.Put(Checked(contents.descender, -32768, 32767, Translatable("the descender")), 2);
    out.Put(static_cast<std::uint32_t>(ranges.size()), 4);
    out.Put(static_cast<std::uint32_t>(glyphs.size()), 4);
    out.Put(static_cast<std::uint32_t>(bits.size()), 4);
    for (const Range& range : ranges) {
        out.Put(range.first, 4);
        out.Put(range.count, 4);
        out.Put(range.glyph, 4);
    }
    for (const Glyph* glyph : glyphs) {
        PutGlyphMetrics(out, *glyph);
    }
    for (const std::uint32_t checkpoint : checkpoints) {
        out.Put(checkpoint, 4);
    }
    bytes.insert(bytes.end(), bits.begin(), bits.end());
    return bytes;
}

}  // namespace kkuuk
