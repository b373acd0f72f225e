#include "BannerDrawing.h"

#include <algorithm>

#include "GlyphSource.h"
#include "TextMetrics.h"

namespace kkuuk {

BannerDrawing::BannerDrawing(int dpi) : BannerDrawing(dpi, GlyphSource::Shared()) {}

// The text cell's top-left corner lies at (1, 1), as the window has always drawn it.
BannerDrawing::BannerDrawing(int dpi, GlyphSource& glyphs)
    : glyphs_(glyphs),
      pixelsPerEm_(FontPixelSize(dpi)),
      baseline_(1 + glyphs.Ascender(pixelsPerEm_)),
      image_(1) {}

void BannerDrawing::Append(std::string_view bytes) {
    reader_.Feed(bytes, [this](char32_t c) { Draw(c); });
}

BannerImage BannerDrawing::Finish() {
    reader_.Finish([this](char32_t c) { Draw(c); });
    image_.SetSignCount(Width() + 1);
    image_.Raster().Whiten(std::min<long long>(Width() + 1, kSurfaceWidth - 1));
    return std::move(image_);
}

void BannerDrawing::Draw(char32_t c) {
    // Long texts repeat their characters: a few recent ones are kept at hand, since a look-up
    // in the glyph source's table takes a division.
    const std::size_t slot = c % recent_.size();
    Recent& recent = recent_[slot];
    if (((held_ >> slot) & 1) == 0 || recent.character != c) {
        recent = {c, &glyphs_.GlyphFor(c, pixelsPerEm_)};
        held_ |= std::uint64_t{1} << slot;
        if (recent.glyph->missing && missingSet_.insert(c).second) {
            missing_.push_back(c);
        }
    }
    const Glyph& glyph = *recent.glyph;
    if (pen_ + glyph.left < kSurfaceWidth) {
        image_.Raster().Draw(glyph, pen_, baseline_);
    }
    pen_ += glyph.advance;
}

}  // namespace kkuuk
