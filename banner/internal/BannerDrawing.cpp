#include "BannerDrawing.h"

#include <algorithm>

#include "GlyphSource.h"
#include "TextMetrics.h"

namespace kkuuk {
namespace {

// Compiled to WebAssembly, a run of glyphs is slower to draw than the same glyphs one by one
// (in Node, by a seventh for a chat line of 430 characters and a fifth for "즐"), so there
// each glyph is drawn as it comes.
#ifdef __EMSCRIPTEN__
constexpr bool kDrawsInRuns = false;
#else
constexpr bool kDrawsInRuns = true;
#endif

}  // namespace

BannerDrawing::BannerDrawing(int dpi) : BannerDrawing(dpi, GlyphSource::Shared()) {}

// The text cell's top-left corner lies at (1, 1), as the window has always drawn it.
BannerDrawing::BannerDrawing(int dpi, GlyphSource& glyphs)
    : BannerDrawing(dpi, glyphs, BannerImage(1)) {}

BannerDrawing::BannerDrawing(int dpi, BannerImage&& used)
    : BannerDrawing(dpi, GlyphSource::Shared(), BannerImage(std::move(used), 1)) {}

BannerDrawing::BannerDrawing(int dpi, GlyphSource& glyphs, BannerImage&& image)
    : glyphs_(glyphs),
      pixelsPerEm_(FontPixelSize(dpi)),
      baseline_(1 + glyphs.Ascender(pixelsPerEm_)),
      image_(std::move(image)) {}

void BannerDrawing::Append(std::string_view bytes) {
    reader_.Feed(bytes, [this](char32_t c) { Draw(c); });
}

BannerImage BannerDrawing::Finish() {
    reader_.Finish([this](char32_t c) { Draw(c); });
    if (runLength_ != 0) {
        DrawRun();
    }
    image_.SetSignCount(Width() + 1);
    image_.Raster().Whiten(std::min<long long>(Width() + 1, kSurfaceWidth - 1));
    return std::move(image_);
}

void BannerDrawing::Draw(char32_t c) {
    const Glyph& glyph = glyphs_.GlyphFor(c, pixelsPerEm_);
    if (glyph.missing) {
        NoteMissing(c);
    }
    if (pen_ + glyph.left < kSurfaceWidth) {
        if constexpr (kDrawsInRuns) {
            run_[runLength_++] = {&glyph, pen_};
            if (runLength_ == run_.size()) {
                DrawRun();
            }
        } else {
            image_.Raster().Draw(glyph, pen_, baseline_);
        }
    }
    pen_ += glyph.advance;
}

void BannerDrawing::DrawRun() {
    image_.Raster().DrawRun(run_.data(), runLength_, baseline_);
    runLength_ = 0;
}

void BannerDrawing::NoteMissing(char32_t c) {
    if (missingSet_.insert(c).second) {
        missing_.push_back(c);
    }
}

}  // namespace kkuuk
