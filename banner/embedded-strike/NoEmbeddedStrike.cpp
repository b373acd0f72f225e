/*
 * Defines the embedded strike as an empty span, without any bytes.
 */
#include "banner/internal/EmbeddedStrike.h"

namespace kkuuk {

std::span<const std::uint8_t> EmbeddedStrike() {
    return {};
}

}  // namespace kkuuk
