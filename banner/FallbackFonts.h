#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace kkuuk {

struct FallbackFace {
    std::string file;
    int index = 0;
};

// The installed faces that can stand in for a character the main face lacks, found through
// fontconfig. Fontconfig starts on the first question only, since its first start can take
// half a second on a cold cache and most texts never need it.
class FallbackFonts {
public:
    // Scalable, non-colour faces whose charset holds codePoint, Baekmuk Gulim first.
    std::vector<FallbackFace> FacesCovering(char32_t codePoint);
    bool IsStarted() const { return config_ != nullptr; }

private:
    void Start();

    struct ConfigDone {
        void operator()(FcConfig* config) const;
    };
    struct FontSetDone {
        void operator()(FcFontSet* set) const;
    };
    std::unique_ptr<FcConfig, ConfigDone> config_;
    std::unique_ptr<FcFontSet, FontSetDone> candidates_;
};

}  // namespace kkuuk
