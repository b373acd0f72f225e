/*
 * Finds the glyph for a character and size, making it on first request and keeping it. At the
 * strike's own size the strike is asked first and the rasteriser only for what it lacks; other
 * sizes go to the rasteriser. Find records each result in glyphs_ and in the small tables GlyphFor
 * reads. Those all hold pointers into made_, a deque, because adding to its end leaves existing
 * glyphs in place.
 */
#include "GlyphSource.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "EmbeddedStrike.h"
#include "FontError.h"
#include "FontFiles.h"
#include "TextUnits.h"
#include "messages/Translation.h"

namespace kkuuk {

GlyphSource::GlyphSource(const std::string& mainFontPath)
    : mainFontPath_(mainFontPath),
      rasteriserOpened_(true),
      rasteriser_(OpenGlyphRasteriser(mainFontPath)) {}

// rasteriserOpened_ stays false, so the font is opened on first need. Only the strike's address is
// kept, so the strike must outlive this object.
GlyphSource::GlyphSource(std::string mainFontPath, const GlyphStrike& strike,
                         std::string mainFontSha256)
    : mainFontPath_(std::move(mainFontPath)),
      mainFontSha256_(std::move(mainFontSha256)),
      strike_(&strike) {}

// Marking the rasteriser opened while it is null keeps Rasteriser() from trying to open a font.
GlyphSource::GlyphSource(const GlyphStrike& strike) : strike_(&strike), rasteriserOpened_(true) {}

GlyphSource::GlyphSource(std::unique_ptr<GlyphRasteriser> rasteriser)
    : rasteriserOpened_(true), rasteriser_(std::move(rasteriser)) {}

GlyphSource& GlyphSource::Shared() {
    // Declared before source, which keeps a pointer to it, so that it is also destroyed after it.
    static const std::optional<GlyphStrike> strike =
        EmbeddedStrike().empty() ? std::nullopt
                                 : std::optional<GlyphStrike>(std::in_place, EmbeddedStrike(),
                                                              Translate("built into the program"));
    // The bundled font must be the one the build knew: its digest is recorded then.
    static GlyphSource source = strike ? GlyphSource(MainFontPath(), *strike, KKUUK_FONT_SHA256)
                                       : GlyphSource(MainFontPath());
    return source;
}

GlyphRasteriser* GlyphSource::Rasteriser() {
    if (!rasteriserOpened_) {
        // The flag is set only after opening succeeds: a throw leaves it false and the next call
        // tries again, while a null result is not asked for twice.
        rasteriser_ = OpenGlyphRasteriser(mainFontPath_, mainFontSha256_);
        rasteriserOpened_ = true;
    }
    return rasteriser_.get();
}

GlyphRasteriser& GlyphSource::RasteriserAt(int pixelsPerEm) {
    GlyphRasteriser* rasteriser = Rasteriser();
    if (!rasteriser) {
        throw FontError(Translate(
            "Cannot draw text at %s px to the em: this program holds its glyphs at %s px only",
            {std::to_string(pixelsPerEm), std::to_string(strike_ ? strike_->PixelsPerEm() : 0)}));
    }
    return *rasteriser;
}

const Glyph& GlyphSource::Find(char32_t codePoint, int pixelsPerEm) {
    const std::uint64_t key = GlyphKey(codePoint, pixelsPerEm);
    const Glyph* kept = nullptr;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        kept = found->second;
    } else {
        std::optional<Glyph> glyph = Make(codePoint, pixelsPerEm);
        // Characters without a glyph share the box of their size. If making either throws, nothing
        // has been recorded for the character.
        kept = glyph && !glyph->missing ? &made_.emplace_back(std::move(*glyph))
                                        : &MissingBox(pixelsPerEm);
        glyphs_.emplace(key, kept);
    }
    if (nearSize_ == 0) {
        nearSize_ = pixelsPerEm;
    }
    // This choice must match the one in GlyphFor, or kept glyphs would be missed there. Outside
    // the near table, U+0101 and U+0141 both fall in slot 1 of 64, and the later replaces the
    // earlier.
    if (codePoint < near_.size() && pixelsPerEm == nearSize_) {
        near_[codePoint] = kept;
    } else {
        recent_[codePoint % recent_.size()] = {key, kept};
    }
    return *kept;
}

// Nothing, or a glyph marked missing, for a character no face can draw.
std::optional<Glyph> GlyphSource::Make(char32_t codePoint, int pixelsPerEm) {
    if (!FromStrike(pixelsPerEm)) {
        return RasteriserAt(pixelsPerEm).Render(codePoint, pixelsPerEm);
    }
    if (std::optional<Glyph> glyph = strike_->Find(codePoint)) {
        return glyph;
    }
    // At the strike's size a null rasteriser is no error: the character gets the box, where
    // RasteriserAt would throw.
    if (GlyphRasteriser* rasteriser = Rasteriser()) {
        return rasteriser->Render(codePoint, pixelsPerEm);
    }
    return std::nullopt;
}

const Glyph& GlyphSource::MissingBox(int pixelsPerEm) {
    // A new size starts as a null entry, and stays null for a later try if making the box throws.
    const Glyph*& box = missingBoxes_[pixelsPerEm];
    if (!box) {
        box = &made_.emplace_back(MissingGlyph(pixelsPerEm));
    }
    return *box;
}

Glyph GlyphSource::MissingGlyph(int pixelsPerEm) {
    return FromStrike(pixelsPerEm) ? strike_->MissingGlyph()
                                   : RasteriserAt(pixelsPerEm).RenderMissing(pixelsPerEm);
}

int GlyphSource::Ascender(int pixelsPerEm) {
    // Taking the strike's own measure at its size avoids opening the font merely to lay out text.
    return FromStrike(pixelsPerEm) ? strike_->Ascender()
                                   : RasteriserAt(pixelsPerEm).Ascender(pixelsPerEm);
}

int GlyphSource::Descender(int pixelsPerEm) {
    return FromStrike(pixelsPerEm) ? strike_->Descender()
                                   : RasteriserAt(pixelsPerEm).Descender(pixelsPerEm);
}

}  // namespace kkuuk
