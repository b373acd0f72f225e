#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "BannerImage.h"
#include "TextUnits.h"

namespace kkuuk {

class GlyphSource;
struct Glyph;

// Draws a text, which may come in pieces split anywhere, straight into the rows of its banner:
// the text is never held whole, and memory stays the same however long it grows.
class BannerDrawing {
public:
    explicit BannerDrawing(int dpi);
    BannerDrawing(int dpi, GlyphSource& glyphs);
    // Draws into the memory of a banner no longer needed.
    BannerDrawing(int dpi, BannerImage&& used);

    // Draws the characters that bytes completes; throws FontError when a glyph cannot be drawn.
    void Append(std::string_view bytes);

    // The banner of all bytes appended; the drawing is done with.
    BannerImage Finish();

    // The byte offset of the first invalid UTF-8 sequence appended so far.
    std::optional<long long> FirstInvalidUtf8() const { return reader_.FirstInvalidUtf8(); }

    // The characters drawn as the missing-glyph box, each once, in the order they first came.
    const std::vector<char32_t>& CharactersWithoutGlyph() const { return missing_; }

    // The advance width of the characters drawn so far. The last character appended may wait
    // for the next piece, which can compose with it; Finish draws it.
    long long Width() const { return pen_ - 1; }

private:
    BannerDrawing(int dpi, GlyphSource& glyphs, BannerImage&& image);
    void Draw(char32_t c);
    void DrawRun();
    void NoteMissing(char32_t c);

    GlyphSource& glyphs_;
    int pixelsPerEm_;
    long long baseline_;
    long long pen_ = 1;
    DrawnCharacterReader reader_;
    BannerImage image_;
    // The glyphs placed since the last run was drawn: drawn together, they are drawn quicker.
    std::array<InkRaster::PlacedGlyph, 64> run_;
    std::size_t runLength_ = 0;
    std::vector<char32_t> missing_;
    std::unordered_set<char32_t> missingSet_;
};

}  // namespace kkuuk
