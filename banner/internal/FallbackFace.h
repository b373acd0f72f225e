/*
 * Names a face by its font file and index there.
 */
#pragma once

#include <string>

namespace kkuuk {

struct FallbackFace {
    std::string file;
    int index = 0;
};

}  // namespace kkuuk
