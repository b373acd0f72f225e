#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Glyph.h"
#include "GlyphRasteriser.h"
#include "GlyphStrike.h"

namespace kkuuk {

// The glyphs text is drawn with, each made once per process and kept for later surfaces: from
// a glyph strike at its size, else rasterised from Galmuri11 and the faces that stand in for
// it. Single-threaded, like the rest of the program.
class GlyphSource {
public:
    // Rasterises every glyph; opens the font at once.
    explicit GlyphSource(const std::string& mainFontPath);
    // Takes what strike holds from it and opens the font only for the rest, checking that the
    // font's SHA-256 digest is mainFontSha256 unless that is empty.
    GlyphSource(std::string mainFontPath, const GlyphStrike& strike,
                std::string mainFontSha256 = {});
    // Draws from strike alone: characters it lacks draw as its missing-glyph box.
    explicit GlyphSource(const GlyphStrike& strike);
    // Draws with rasteriser alone.
    explicit GlyphSource(std::unique_ptr<GlyphRasteriser> rasteriser);

    // The process's glyph source: the strike built into the program, then Galmuri11 beside it.
    static GlyphSource& Shared();

    // Most characters are found here without a call: the first 256 at the first size asked
    // for in a table, the rest among the most recent, since a look-up in the map takes a
    // division. Both outlast a drawing, as every short line of a long input begins its own.
    const Glyph& GlyphFor(char32_t codePoint, int pixelsPerEm) {
        if (codePoint < near_.size() && pixelsPerEm == nearSize_) {
            if (const Glyph* glyph = near_[codePoint]) {
                return *glyph;
            }
        } else if (const Recent& recent = recent_[codePoint % recent_.size()];
                   recent.key == GlyphKey(codePoint, pixelsPerEm)) {
            return *recent.glyph;
        }
        return Find(codePoint, pixelsPerEm);
    }
    Glyph MissingGlyph(int pixelsPerEm);
    int Ascender(int pixelsPerEm);
    int Descender(int pixelsPerEm);

private:
    bool FromStrike(int pixelsPerEm) const {
        return strike_ && pixelsPerEm == strike_->PixelsPerEm();
    }
    static std::uint64_t GlyphKey(char32_t codePoint, int pixelsPerEm) {
        return (static_cast<std::uint64_t>(pixelsPerEm) << 32) | codePoint;
    }
    const Glyph& Find(char32_t codePoint, int pixelsPerEm);
    GlyphRasteriser* Rasteriser();
    GlyphRasteriser& RasteriserAt(int pixelsPerEm);
    std::optional<Glyph> Make(char32_t codePoint, int pixelsPerEm);
    const Glyph& MissingBox(int pixelsPerEm);

    std::string mainFontPath_;
    std::string mainFontSha256_;
    const GlyphStrike* strike_ = nullptr;
    bool rasteriserOpened_ = false;
    std::unique_ptr<GlyphRasteriser> rasteriser_;
    std::unordered_map<std::uint64_t, const Glyph*> glyphs_;
    // The first 256 characters at the first size asked for, and the glyph last found in each
    // of a few slots: no key is all ones, as no character is.
    int nearSize_ = 0;
    std::array<const Glyph*, 256> near_{};
    struct Recent {
        std::uint64_t key = ~std::uint64_t{0};
        const Glyph* glyph = nullptr;
    };
    std::array<Recent, 64> recent_{};
    std::deque<Glyph> made_;  // each distinct glyph once, where it stays put
    // One box a size for every character drawn as the missing-glyph box, made the first time
    // one is, so that a text of many such characters costs a map entry each and not a bitmap.
    std::unordered_map<int, const Glyph*> missingBoxes_;
};

}  // namespace kkuuk
