#include "Nettle.h"

namespace kkuuk {

// For the static kkuuk-banner, beside LinkedFreeType.cpp and for the same reason: it comes
// before libkkuuk_banner.a on the link line, so the definition there that loads nettle with
// dlopen is never taken.
const Nettle& Nettle::Get() {
    static const Nettle nettle{
        .Sha256Init = &::nettle_sha256_init,
        .Sha256Update = &::nettle_sha256_update,
        .Sha256Digest = &::nettle_sha256_digest,
    };
    return nettle;
}

}  // namespace kkuuk
