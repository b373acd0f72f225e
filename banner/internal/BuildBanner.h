#pragma once

#include <string_view>

#include "OutputView.h"
#include "TextMetrics.h"

namespace kkuuk {

class GlyphSource;

// Draws text and writes the 13 rows under it to view as lines of ink and paper signs, each
// line width + 1 signs long. An empty text leaves view untouched.
void BuildBanner(std::string_view text, OutputView& view, int dpi = kDefaultDpi);
void BuildBanner(std::string_view text, OutputView& view, int dpi, GlyphSource& glyphs);

}  // namespace kkuuk
