#include "Nettle.h"

namespace kkuuk {

// For programs that link nettle, as LinkedFreeType.cpp is for FreeType.
const Nettle& Nettle::Get() {
    static const Nettle nettle{
        .Sha256Init = &::nettle_sha256_init,
        .Sha256Update = &::nettle_sha256_update,
        .Sha256Digest = &::nettle_sha256_digest,
    };
    return nettle;
}

}  // namespace kkuuk
