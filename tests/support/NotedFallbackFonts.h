#pragma once

#include "banner/internal/FallbackFonts.h"

namespace kkuuk {

// Whether a FallbackFonts made by NotedFallbackFonts has looked for its faces: started
// fontconfig, or listed the Fonts folder on Windows.
inline bool fallbackStarted = false;

#ifdef _WIN32
inline std::vector<FallbackFace> NotedFontsFolderFaces() {
    fallbackStarted = true;
    return FontsFolderFaces();
}
inline FallbackFonts NotedFallbackFonts() {
    fallbackStarted = false;
    return FallbackFonts(&NotedFontsFolderFaces);
}
#else
inline const Fontconfig& NotedFontconfig() {
    fallbackStarted = true;
    return Fontconfig::Get();
}
inline FallbackFonts NotedFallbackFonts() {
    fallbackStarted = false;
    return FallbackFonts(&NotedFontconfig);
}
#endif

}  // namespace kkuuk
