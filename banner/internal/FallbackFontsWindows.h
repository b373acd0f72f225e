#pragma once

#include <vector>

#include "FallbackFace.h"

namespace kkuuk {

// The installed faces that can stand in for a character the main face lacks: on Windows every
// outline font of the Fonts folder, Gulim first, listed on the first question. The caller opens
// each in turn and asks it for the character, as fontconfig's charsets are not there to ask.
class FallbackFonts {
public:
    std::vector<FallbackFace> FacesCovering(char32_t codePoint);
    bool IsStarted() const { return started_; }

private:
    bool started_ = false;
    std::vector<FallbackFace> faces_;
};

}  // namespace kkuuk
