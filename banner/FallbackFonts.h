#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kkuuk {

struct FallbackFace {
    std::string file;
    int index = 0;
};

// The installed faces that can stand in for a character the main face lacks: found through
// fontconfig on Linux, in the Fonts folder on Windows. The search starts on the first question
// only, since fontconfig's first start can take half a second on a cold cache and most texts
// never need it.
class FallbackFonts {
public:
    FallbackFonts();
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    // Faces that may hold codePoint, Gulim or its look-alike first. Fontconfig names only
    // scalable, non-colour faces whose charset holds it; the Fonts folder offers every face,
    // for the caller to try.
    std::vector<FallbackFace> FacesCovering(char32_t codePoint);
    bool IsStarted() const { return search_ != nullptr; }

private:
    struct Search;
    static std::unique_ptr<Search> StartSearch();

    std::unique_ptr<Search> search_;
};

}  // namespace kkuuk
