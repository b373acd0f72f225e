#include "FallbackFonts.h"

#include "FontFace.h"

namespace kkuuk {
namespace {

struct PatternDone {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDone>;

// Baekmuk Gulim is the free look-alike of the face Korean systems fall back to; after it,
// fontconfig's own order for Korean text.
Pattern PreferredFaces() {
    Pattern pattern(FcPatternCreate());
    if (!pattern) {
        throw FontError("Out of memory while asking fontconfig for fonts");
    }
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Baekmuk Gulim"));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
    return pattern;
}

bool IsMonochromeCandidate(const FcPattern* font) {
    FcBool scalable = FcFalse;
    FcBool colour = FcFalse;
    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
    FcPatternGetBool(font, FC_COLOR, 0, &colour);
    return scalable && !colour;
}

}  // namespace

void FallbackFonts::Start() {
    config_.reset(FcInitLoadConfigAndFonts());
    if (!config_) {
        throw FontError("Cannot start fontconfig to find fonts for characters Galmuri lacks");
    }
    const Pattern pattern = PreferredFaces();
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    candidates_.reset(FcFontSort(config_.get(), pattern.get(), FcFalse, nullptr, &result));
}

std::vector<FallbackFace> FallbackFonts::FacesCovering(char32_t codePoint) {
    if (!config_) {
        Start();
    }
    std::vector<FallbackFace> faces;
    if (!candidates_) {
        return faces;
    }
    for (int i = 0; i < candidates_->nfont; ++i) {
        const FcPattern* font = candidates_->fonts[i];
        FcCharSet* charset = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            !FcCharSetHasChar(charset, codePoint) || !IsMonochromeCandidate(font)) {
            continue;
        }
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        faces.push_back({reinterpret_cast<const char*>(file), index});
    }
    return faces;
}

}  // namespace kkuuk
