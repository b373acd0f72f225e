#pragma once

// The installed faces that can stand in for a character the main face lacks: each platform's
// FallbackFonts is in the header named for it.
#ifdef _WIN32
#include "FallbackFontsWindows.h"
#else
#include "FallbackFontsPosix.h"
#endif
