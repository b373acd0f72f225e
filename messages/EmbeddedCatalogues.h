#pragma once

#include <span>
#include <string_view>

namespace kkuuk {

struct EmbeddedCatalogue {
    std::string_view language;  // as po/LINGUAS names it: "ko"
    std::string_view bytes;     // compiled by msgfmt
};

// The catalogues of po/LINGUAS, compiled into the program at build time.
std::span<const EmbeddedCatalogue> EmbeddedCatalogues();

}  // namespace kkuuk
