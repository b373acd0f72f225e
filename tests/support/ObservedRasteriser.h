#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "banner/internal/GlyphRasteriser.h"

namespace kkuuk {

// A rasteriser that passes every call on and counts the glyphs it gave, for the tests that a
// glyph is made once.
class ObservedRasteriser final : public GlyphRasteriser {
public:
    explicit ObservedRasteriser(std::unique_ptr<GlyphRasteriser> inner, std::size_t& made)
        : inner_(std::move(inner)), made_(made) {}

    std::optional<Glyph> Render(char32_t codePoint, int pixelsPerEm) override {
        std::optional<Glyph> glyph = inner_->Render(codePoint, pixelsPerEm);
        made_ += glyph ? 1 : 0;
        return glyph;
    }
    Glyph RenderMissing(int pixelsPerEm) override {
        ++made_;
        return inner_->RenderMissing(pixelsPerEm);
    }
    int Ascender(int pixelsPerEm) const override { return inner_->Ascender(pixelsPerEm); }
    int Descender(int pixelsPerEm) const override { return inner_->Descender(pixelsPerEm); }

private:
    std::unique_ptr<GlyphRasteriser> inner_;
    std::size_t& made_;
};

}  // namespace kkuuk
