#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

#include "FallbackFace.h"
#include "system/Fontconfig.h"

namespace kkuuk {

// The installed faces that can stand in for a character the main face lacks, found through
// fontconfig. Fontconfig starts on the first question only, since its first start can take
// half a second on a cold cache and most texts never need it. Without a working fontconfig
// there are no faces to fall back to, and what the main face lacks is drawn as its box.
class FallbackFonts {
public:
    using Loader = const Fontconfig& (*)();

    explicit FallbackFonts(Loader loader = &Fontconfig::Get) : loader_(loader) {}

    // Scalable, non-colour faces whose charset holds codePoint, Baekmuk Gulim first.
    std::vector<FallbackFace> FacesCovering(char32_t codePoint);
    // Every scalable, non-colour face it may fall back to, in the order it tries them.
    std::vector<FallbackFace> Faces();

private:
    void Start();
    void ReadCandidates();

    struct ConfigDone {
        const Fontconfig* fc;
        void operator()(FcConfig* config) const { fc->ConfigDestroy(config); }
    };
    struct FontSetDone {
        const Fontconfig* fc;
        void operator()(FcFontSet* set) const { fc->FontSetDestroy(set); }
    };
    struct CharSetDone {
        const Fontconfig* fc;
        void operator()(FcCharSet* set) const { fc->CharSetDestroy(set); }
    };
    // A face that can stand in, its charset read once; the font set holds both.
    struct Candidate {
        const FcCharSet* charset;
        FallbackFace face;
    };
    Loader loader_;
    bool started_ = false;
    const Fontconfig* fc_ = nullptr;
    std::unique_ptr<FcConfig, ConfigDone> config_{nullptr, {nullptr}};
    std::unique_ptr<FcFontSet, FontSetDone> fonts_{nullptr, {nullptr}};
    std::vector<Candidate> candidates_;
    // Every character some candidate holds, so that one no face has is known at one look.
    std::unique_ptr<FcCharSet, CharSetDone> coverage_{nullptr, {nullptr}};
};

}  // namespace kkuuk
