#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CompactBanner.h"

namespace kkuuk {

// One text drawn as a banner, fed piece by piece.
class LineDrawing {
public:
    explicit LineDrawing(int dpi) : dpi_(dpi) {}

    void Feed(std::string_view bytes) { text_ += bytes; }

    struct Result {
        std::optional<std::size_t> invalidAt;  // byte offset of the first invalid UTF-8
        std::vector<char32_t> missing;         // characters drawn as the missing-glyph box
        bool empty = true;                     // no bytes at all: no banner
        CompactBanner banner;
    };

    // The banner of everything fed since the last Finish.
    Result Finish();

private:
    int dpi_;
    std::string text_;
};

}  // namespace kkuuk
