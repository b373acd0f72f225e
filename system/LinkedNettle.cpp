#include "Nettle.h"

namespace kkuuk {

// For the static kkuuk-banner, beside LinkedFreeType.cpp and for the same reason; chosen over
// Nettle.cpp in banner/CMakeLists.txt.
const Nettle& Nettle::Get() {
    static const Nettle nettle{
        .Sha256Init = &::nettle_sha256_init,
        .Sha256Update = &::nettle_sha256_update,
        .Sha256Digest = &::nettle_sha256_digest,
    };
    return nettle;
}

}  // namespace kkuuk
