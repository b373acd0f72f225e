#pragma once

#include <vector>

#include "FallbackFace.h"

namespace kkuuk {

// Every outline font of the Fonts folder, Gulim first.
std::vector<FallbackFace> FontsFolderFaces();

// The installed faces that can stand in for a character the main face lacks: on Windows the
// faces lister gives (those of the Fonts folder), listed on the first question. The caller
// opens each in turn and asks it for the character, as fontconfig's charsets are not there to
// ask.
class FallbackFonts {
public:
    using Lister = std::vector<FallbackFace> (*)();

    explicit FallbackFonts(Lister lister = &FontsFolderFaces) : lister_(lister) {}

    std::vector<FallbackFace> FacesCovering(char32_t codePoint);

private:
    Lister lister_;
    bool started_ = false;
    std::vector<FallbackFace> faces_;
};

}  // namespace kkuuk
