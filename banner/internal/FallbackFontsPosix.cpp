/*
 * Asks fontconfig once for the installed fonts in order of preference and answers each later
 * question from that list. The first question runs Start, which sorts the fonts, and
 * ReadCandidates, which keeps the usable ones and merges their charsets into one coverage set.
 * Where any step yields nothing, the candidate list stays empty and so do the answers.
 */
#include "FallbackFontsPosix.h"

#include "FontFace.h"
#include "messages/Translation.h"
#include "system/SystemError.h"

namespace kkuuk {
namespace {

// Owns one fontconfig pattern for the length of a scope, so that a throw cannot leak it; not
// copyable, since two owners would destroy it twice.
class Pattern {
public:
    explicit Pattern(const Fontconfig& fc) : fc_(fc), pattern_(fc.PatternCreate()) {
        if (!pattern_) {
            throw FontError(Translate("Out of memory while asking fontconfig for fonts"));
        }
    }
    ~Pattern() { fc_.PatternDestroy(pattern_); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    FcPattern* get() const { return pattern_; }

private:
    const Fontconfig& fc_;
    FcPattern* pattern_;
};

// Baekmuk Gulim is the free look-alike of the face Korean systems fall back to; after it,
// fontconfig's own order for Korean text.
void PreferKoreanFaces(const Fontconfig& fc, FcPattern* pattern) {
    fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Baekmuk Gulim"));
    fc.PatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
}

// A property the font does not state leaves its FcFalse, so a font must say it is scalable to
// pass, but need not say it has no colour.
bool IsMonochromeCandidate(const Fontconfig& fc, const FcPattern* font) {
    FcBool scalable = FcFalse;
    FcBool colour = FcFalse;
    fc.PatternGetBool(font, FC_SCALABLE, 0, &scalable);
    fc.PatternGetBool(font, FC_COLOR, 0, &colour);
    return scalable && !colour;
}

}  // namespace

void FallbackFonts::Start() {
    // Set before anything can fail, so a failed start is not tried again at every character.
    started_ = true;
    try {
        fc_ = &loader_();
    } catch (const SystemError&) {
        return;  // no fontconfig: nothing to fall back to
    }
    config_ = {fc_->InitLoadConfigAndFonts(), {fc_}};
    if (!config_) {
        return;
    }
    const Pattern pattern(*fc_);
    PreferKoreanFaces(*fc_, pattern.get());
    // Fontconfig requires both substitutions before a sort; the family and language go in first so
    // that its rules see them.
    fc_->ConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    fc_->DefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    // FcFalse turns trimming off: fonts that add no new characters to those before them stay in
    // the list too.
    fonts_ = {fc_->FontSort(config_.get(), pattern.get(), FcFalse, nullptr, &result), {fc_}};
    if (fonts_) {
        ReadCandidates();
    }
}

void FallbackFonts::ReadCandidates() {
    coverage_ = {fc_->CharSetCreate(), {fc_}};
    for (int i = 0; i < fonts_->nfont; ++i) {
        const FcPattern* font = fonts_->fonts[i];
        FcCharSet* charset = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (fc_->PatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            fc_->PatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            !IsMonochromeCandidate(*fc_, font)) {
            continue;
        }
        fc_->PatternGetInteger(font, FC_INDEX, 0, &index);
        // The path is copied into a string, but charset still belongs to fonts_, which must live
        // as long as the candidates.
        candidates_.push_back({charset, {reinterpret_cast<const char*>(file), index}});
        if (coverage_ && !fc_->CharSetMerge(coverage_.get(), charset, nullptr)) {
            coverage_.reset();  // out of memory: every candidate is asked instead
        }
    }
}

std::vector<FallbackFace> FallbackFonts::FacesCovering(char32_t codePoint) {
    if (!started_) {
        Start();
    }
    std::vector<FallbackFace> faces;
    // Coverage holds the union of all candidate charsets, so a character absent there is in none
    // of them and the loop can be skipped.
    if (coverage_ && !fc_->CharSetHasChar(coverage_.get(), codePoint)) {
        return faces;
    }
    for (const Candidate& candidate : candidates_) {
        if (fc_->CharSetHasChar(candidate.charset, codePoint)) {
            faces.push_back(candidate.face);
        }
    }
    return faces;
}

std::vector<FallbackFace> FallbackFonts::Faces() {
    if (!started_) {
        Start();
    }
    std::vector<FallbackFace> faces;
    for (const Candidate& candidate : candidates_) {
        faces.push_back(candidate.face);
    }
    return faces;
}

}  // namespace kkuuk
