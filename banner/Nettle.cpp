/*
 * Looks up nettle's three SHA-256 functions at run time and keeps them as a table of pointers.
 */
#include "Nettle.h"

#include "LoadedLibrary.h"

namespace kkuuk {

Nettle Nettle::Load(const char* library) {
    const LoadedLibrary loaded(library, "nettle", "check the font");
    Nettle nettle{};
    loaded.Resolve(nettle.Sha256Init, "nettle_sha256_init");
    loaded.Resolve(nettle.Sha256Update, "nettle_sha256_update");
    loaded.Resolve(nettle.Sha256Digest, "nettle_sha256_digest");
    return nettle;
}

const Nettle& Nettle::Get() {
    // When Load throws, the static stays uninitialised, so the next call tries again.
    static const Nettle nettle = Load("libnettle.so.8");
    return nettle;
}

}  // namespace kkuuk
