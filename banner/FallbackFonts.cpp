/*
 * Finds installed faces for a character through fontconfig. The first question loads the
 * configuration and sorts the fonts once for Korean text; the sorted list is kept, and later
 * questions only walk it, picking the faces that hold the character and suit one-colour drawing. A
 * failure to start fontconfig is thrown as FontError.
 */
#include "FallbackFonts.h"

#include "FontFace.h"
#include "Fontconfig.h"

namespace kkuuk {
namespace {

struct PatternDone {
    void operator()(FcPattern* pattern) const { Fontconfig::Get().PatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDone>;

// Baekmuk Gulim is the free look-alike of the face Korean systems fall back to; after it,
// fontconfig's own order for Korean text.
Pattern PreferredFaces() {
    const Fontconfig& fc = Fontconfig::Get();
    Pattern pattern(fc.PatternCreate());
    if (!pattern) {
        throw FontError("Out of memory while asking fontconfig for fonts");
    }
    fc.PatternAddString(pattern.get(), FC_FAMILY,
                        reinterpret_cast<const FcChar8*>("Baekmuk Gulim"));
    fc.PatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
    return pattern;
}

bool IsMonochromeCandidate(const FcPattern* font) {
    const Fontconfig& fc = Fontconfig::Get();
    // Each value stays false when the pattern lacks the property: a font that does not say it is
    // scalable is refused, one silent about colour is accepted.
    FcBool scalable = FcFalse;
    FcBool colour = FcFalse;
    fc.PatternGetBool(font, FC_SCALABLE, 0, &scalable);
    fc.PatternGetBool(font, FC_COLOR, 0, &colour);
    return scalable && !colour;
}

struct ConfigDone {
    void operator()(FcConfig* config) const { Fontconfig::Get().ConfigDestroy(config); }
};

struct FontSetDone {
    void operator()(FcFontSet* set) const { Fontconfig::Get().FontSetDestroy(set); }
};

}  // namespace

// Members are destroyed in reverse order, so the font set goes before the configuration it came
// from.
struct FallbackFonts::Search {
    std::unique_ptr<FcConfig, ConfigDone> config;
    std::unique_ptr<FcFontSet, FontSetDone> candidates;
};

FallbackFonts::FallbackFonts() = default;
FallbackFonts::~FallbackFonts() = default;

std::unique_ptr<FallbackFonts::Search> FallbackFonts::StartSearch() {
    const Fontconfig& fc = Fontconfig::Get();
    auto search = std::make_unique<Search>();
    search->config.reset(fc.InitLoadConfigAndFonts());
    if (!search->config) {
        throw FontError("Cannot start fontconfig to find fonts for characters Galmuri lacks");
    }
    const Pattern pattern = PreferredFaces();
    // FcFontSort expects a pattern that has been through both substitutions, the configuration's
    // rules before the defaults.
    fc.ConfigSubstitute(search->config.get(), pattern.get(), FcMatchPattern);
    fc.DefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    // FcFalse keeps fonts that add no new characters to those before them, so a later face can
    // still serve if an earlier one cannot be opened.
    search->candidates.reset(
        fc.FontSort(search->config.get(), pattern.get(), FcFalse, nullptr, &result));
    return search;
}

std::vector<FallbackFace> FallbackFonts::FacesCovering(char32_t codePoint) {
    if (!search_) {
        // If the start throws, search_ stays null and the next question tries again.
        search_ = StartSearch();
    }
    const Fontconfig& fc = Fontconfig::Get();
    std::vector<FallbackFace> faces;
    const FcFontSet* candidates = search_->candidates.get();
    if (!candidates) {
        return faces;
    }
    for (int i = 0; i < candidates->nfont; ++i) {
        const FcPattern* font = candidates->fonts[i];
        FcCharSet* charset = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        // The charset and file name still belong to the pattern and must not be freed here; the
        // file name is copied into the result.
        if (fc.PatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            fc.PatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            !fc.CharSetHasChar(charset, codePoint) || !IsMonochromeCandidate(font)) {
            continue;
        }
        fc.PatternGetInteger(font, FC_INDEX, 0, &index);
        faces.push_back({reinterpret_cast<const char*>(file), index});
    }
    return faces;
}

}  // namespace kkuuk
