#include "InkRaster.h"

#include <algorithm>
#include <cstring>

#include "Glyph.h"

namespace kkuuk {

InkRaster::InkRaster(long long left, long long top, int width, int height)
    : left_(left),
      top_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_(static_cast<std::size_t>(width_) / 64 + 2),
      words_(stride_ * static_cast<std::size_t>(height_)) {}

void InkRaster::WhitenMore(std::size_t words) {
    // Whitening goes ahead of the ink in steps, so that a row of glyphs takes few of them.
    constexpr std::size_t kStep = 8;
    words = std::min(std::max(words, whiteWords_ + kStep), stride_);
    // Held in locals: through the words written the compiler would read the fields again.
    std::uint64_t* row = words_.data() + whiteWords_;
    const std::size_t stride = stride_;
    const std::size_t count = words - whiteWords_;
    const int rows = height_;
    if (count == kStep) {
        // The usual step, of a size the compiler knows: a few stores a row rather than a call.
        for (int y = 0; y < rows; ++y, row += stride) {
            std::fill_n(row, kStep, 0);
        }
    } else {
        for (int y = 0; y < rows; ++y, row += stride) {
            std::fill_n(row, count, 0);
        }
    }
    whiteWords_ = words;
}

void InkRaster::Whiten(long long columns) {
    WhitenWords(static_cast<std::size_t>(std::clamp<long long>(columns, 0, width_) + 63) / 64);
}

void InkRaster::SetInk(int y, long long column) {
    MutableRow(y)[column >> 6] |= std::uint64_t{1} << (63 - (column & 63));
}

// A glyph that reaches past an edge of the raster, or is too wide for a word a row.
void InkRaster::DrawClipped(const Glyph& glyph, long long first, long long firstRow) {
    const long long end = first + glyph.width;
    if (glyph.width <= 0 || first >= width_ || end <= 0) {
        return;
    }
    const int rowBegin = static_cast<int>(std::clamp<long long>(-firstRow, 0, glyph.rows));
    const int rowEnd = static_cast<int>(std::clamp<long long>(height_ - firstRow, 0, glyph.rows));
    // A glyph row reaches into the word after the one it starts in.
    WhitenWords(static_cast<std::size_t>(std::min<long long>(end, width_)) / 64 + 2);
    if (rowBegin >= rowEnd) {
        return;
    }
    if (first >= 0 && end <= width_ && glyph.HasWords()) {
        std::uint64_t* target = MutableRow(static_cast<int>(firstRow + rowBegin)) + (first >> 6);
        const auto shift = static_cast<int>(first & 63);
        const std::uint64_t* source = glyph.Words() + rowBegin;
        OrShifted<false>(target, stride_, source, rowEnd - rowBegin, shift);
        if (shift + glyph.width > 64) {
            OrShifted<true>(target + 1, stride_, source, rowEnd - rowBegin, 64 - shift);
        }
        return;
    }
    for (int row = rowBegin; row < rowEnd; ++row) {
        const int y = static_cast<int>(firstRow + row);
        const std::uint8_t* ink = glyph.ink.data() + static_cast<std::size_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column) {
            const long long x = first + column;
            if (x >= 0 && x < width_ && ink[column]) {
                SetInk(y, x);
            }
        }
    }
}

namespace {

// Two rows of a word column, one 16-byte register.
using RowPair = std::uint64_t __attribute__((vector_size(16)));

RowPair LoadPair(const std::uint64_t* words) {
    RowPair pair;
    std::memcpy(&pair, words, sizeof pair);
    return pair;
}

// One word column of every row of a raster of up to InkRaster::kHeldRows rows, held in
// registers; the loops are unrolled so that nothing of it goes to memory.
struct HeldWords {
    static constexpr std::size_t kPairs = InkRaster::kHeldRows / 2;

    void Clear() {
#pragma GCC unroll 7
        for (RowPair& pair : pairs) {
            pair = RowPair{};
        }
    }
    // The 64 columns from column shift of a glyph's rows, read as every row of the raster.
    void Or(const std::uint64_t* rows, int shift) {
#pragma GCC unroll 7
        for (std::size_t pair = 0; pair < kPairs; ++pair) {
            pairs[pair] |= LoadPair(rows + 2 * pair) >> shift;
        }
    }
    // The columns before column 64 - shift of such rows, to the right of the word they start in.
    void OrSpill(const std::uint64_t* rows, int shift) {
#pragma GCC unroll 7
        for (std::size_t pair = 0; pair < kPairs; ++pair) {
            pairs[pair] |= LoadPair(rows + 2 * pair) << (64 - shift);
        }
    }
    void StoreInto(std::uint64_t* target, std::size_t stride, std::size_t rows) const {
#pragma GCC unroll 7
        for (std::size_t pair = 0; pair < kPairs; ++pair) {
            if (2 * pair < rows) {
                target[2 * pair * stride] |= pairs[pair][0];
            }
            if (2 * pair + 1 < rows) {
                target[(2 * pair + 1) * stride] |= pairs[pair][1];
            }
        }
    }

    RowPair pairs[kPairs];
};

}  // namespace

void InkRaster::DrawRun(const PlacedGlyph* glyphs, std::size_t count, long long baseline) {
    const PlacedGlyph* const end = glyphs + count;
    while ((glyphs = DrawHeld(glyphs, end, baseline)) != end) {
        const Glyph& glyph = *glyphs->glyph;
        const long long first = glyphs->penX + glyph.left - left_;
        const long long firstRow = baseline - glyph.top - top_;
        if (!Holds(glyph, first, firstRow)) {
            DrawClipped(glyph, first, firstRow);
            ++glyphs;
        } else {
            WhitenWords(static_cast<std::size_t>(first) / 64 + 2);
        }
    }
}

// A text's glyphs mostly follow one another a few to a word, so each row's word is held in a
// register while the run stays in it and ORed into the raster once it moves on: ORed glyph by
// glyph, every row would wait for the store of the glyph before. The glyph that spills into the
// next word is kept and shifted into it then, as registers for that word too would be more than
// the processor has. A glyph's rows are read, with the zero words around them, as the rows of
// the whole raster, which needs neither a loop over its own rows nor a place to start them.
// Nothing here calls out, which would send the held words to memory; the glyphs from the first
// that is not held or lies in words not yet white are left to the caller.
const InkRaster::PlacedGlyph* InkRaster::DrawHeld(const PlacedGlyph* glyphs, const PlacedGlyph* end,
                                                  long long baseline) {
    HeldWords held{};
    bool holding = false;
    std::size_t at = 0;                       // the word column held
    const std::uint64_t* spilling = nullptr;  // the rows of the glyph that spills past it, if any
    int spillShift = 0;
    const std::size_t stride = stride_;
    const int rows = height_;
    const auto store = [&] {
        held.StoreInto(words_.data() + at, stride, static_cast<std::size_t>(rows));
    };
    for (const PlacedGlyph* placed = glyphs; placed != end; ++placed) {
        const Glyph& glyph = *placed->glyph;
        if (glyph.width <= 0) {
            continue;  // a blank, which inks nothing
        }
        const long long first = placed->penX + glyph.left - left_;
        const long long firstRow = baseline - glyph.top - top_;
        const auto column = static_cast<std::size_t>(first) >> 6;
        if (!Holds(glyph, first, firstRow) || column + 2 > whiteWords_) {
            end = placed;
            break;
        }
        if (!holding) {
            holding = true;
            at = column;
        } else if (column != at) {
            store();
            held.Clear();
            if (spilling) {
                held.OrSpill(spilling, spillShift);
                spilling = nullptr;
                if (column != at + 1) {
                    ++at;
                    store();
                    held.Clear();
                }
            }
            at = column;
        }
        const auto shift = static_cast<int>(first & 63);
        const std::uint64_t* glyphRows = glyph.Words() - firstRow;
        held.Or(glyphRows, shift);
        if (shift + glyph.width > 64) {
            if (spilling) [[unlikely]] {
                // Two glyphs spill past one word only where they overlap; the first goes now.
                std::uint64_t* target = words_.data() + at + 1;
                for (int y = 0; y < rows; ++y, target += stride) {
                    *target |= spilling[y] << (64 - spillShift);
                }
            }
            spilling = glyphRows;
            spillShift = shift;
        }
    }
    if (holding) {
        store();
        if (spilling) {
            held.Clear();
            held.OrSpill(spilling, spillShift);
            ++at;
            store();
        }
    }
    return end;
}

void InkRaster::Clear(long long left, long long top, long long right, long long bottom) {
    left = std::max(left - left_, 0LL);
    right = std::min(right - left_, static_cast<long long>(width_));
    top = std::max(top - top_, 0LL);
    bottom = std::min(bottom - top_, static_cast<long long>(height_));
    Whiten(right);
    for (long long y = top; y < bottom; ++y) {
        std::uint64_t* words = MutableRow(static_cast<int>(y));
        for (long long x = left; x < right; ++x) {
            words[x >> 6] &= ~(std::uint64_t{1} << (63 - (x & 63)));
        }
    }
}

}  // namespace kkuuk
