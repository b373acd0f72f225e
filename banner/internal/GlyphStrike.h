#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Glyph.h"

namespace kkuuk {

// The glyphs of a strike (StrikeFormat.h), read where they lie. The bytes are treated as
// hostile: opening checks the sizes of the tables and every lookup checks what it reads, so a
// damaged strike gives a FontError, never a read outside it.
class GlyphStrike {
public:
    // bytes must outlive the strike; name says in messages which strike it is.
    GlyphStrike(std::span<const std::uint8_t> bytes, std::string name);

    int PixelsPerEm() const { return pixelsPerEm_; }
    int Ascender() const { return ascender_; }
    int Descender() const { return descender_; }

    // The glyph of codePoint, marked missing when the strike draws it as the missing-glyph box,
    // or nothing when the strike does not hold the character.
    std::optional<Glyph> Find(char32_t codePoint) const;
    Glyph MissingGlyph() const { return GlyphAt(0, true); }

private:
    struct Range {
        std::uint32_t first;
        std::uint32_t count;
        std::uint32_t glyph;
    };
    Range RangeAt(std::uint32_t index) const;
    // The first character of a range alone, all a search between ranges reads.
    std::uint32_t RangeFirst(std::uint32_t index) const;
    Glyph GlyphAt(std::uint32_t index, bool missing) const;
    std::uint64_t InkOffset(std::uint32_t index) const;
    [[noreturn]] void Fail(const std::string& reason) const;

    std::span<const std::uint8_t> bytes_;
    std::string name_;
    int pixelsPerEm_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    std::uint32_t rangeCount_ = 0;
    std::uint32_t glyphCount_ = 0;
    std::size_t glyphsAt_ = 0;
    std::size_t checkpointsAt_ = 0;
    std::size_t bitsAt_ = 0;
    std::uint64_t bitCount_ = 0;
};

}  // namespace kkuuk
