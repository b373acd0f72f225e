#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kkuuk::strike {

// A glyph strike holds the glyphs of a font at one pixel size, rasterised ahead of time, so
// that a program draws them without opening the font. All numbers are little-endian.
//
//   header       24 bytes: "KKST", u16 version, u16 pixels per em, i16 ascender,
//                i16 descender, u32 range count, u32 glyph count, u32 bit bytes
//   ranges       12 bytes each, by rising code point and never overlapping: u32 first code
//                point, u32 count, u32 first glyph. Code point first + i has glyph
//                first glyph + i, except that a range whose first glyph is 0 holds
//                characters drawn as the missing-glyph box.
//   glyphs       5 bytes each: u8 advance, i8 left, i8 top, u8 width, u8 rows. Glyph 0 is
//                the missing-glyph box.
//   checkpoints  u32 each, one for every kCheckpointInterval glyphs: the bit offset of the
//                ink of glyph kCheckpointInterval × k, so that finding a glyph's ink adds
//                up the sizes of a few glyphs at most and opening a strike reads nothing.
//   bits         the glyphs' ink, one bit a pixel, 1 for ink, leftmost pixel in the high bit,
//                rows and glyphs following each other without padding.
inline constexpr std::array<char, 4> kMagic = {'K', 'K', 'S', 'T'};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 24;
inline constexpr std::size_t kRangeSize = 12;
inline constexpr std::size_t kGlyphSize = 5;
inline constexpr std::size_t kCheckpointSize = 4;
inline constexpr std::uint32_t kCheckpointInterval = 64;
inline constexpr std::uint32_t kMissingGlyph = 0;

inline constexpr std::size_t CheckpointCount(std::uint32_t glyphCount) {
    return (static_cast<std::size_t>(glyphCount) + kCheckpointInterval - 1) / kCheckpointInterval;
}

}  // namespace kkuuk::strike
