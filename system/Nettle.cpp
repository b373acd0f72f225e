/*
 * Fills a table with three SHA-256 functions of libnettle.so.8 on the first call of Get() and
 * hands out that same table afterwards.
 */
#include "Nettle.h"

#include "LoadedLibrary.h"
#include "messages/Translation.h"

namespace kkuuk {

const Nettle& Nettle::Get() {
    // If the load throws, the static stays uninitialised and the next call tries again.
    static const Nettle nettle = [] {
        const LoadedLibrary loaded("libnettle.so.8", "nettle",
                                   Translatable("Cannot load nettle to check the font: %s"));
        Nettle functions{};
        loaded.Resolve(functions.Sha256Init, "nettle_sha256_init");
        loaded.Resolve(functions.Sha256Update, "nettle_sha256_update");
        loaded.Resolve(functions.Sha256Digest, "nettle_sha256_digest");
        // The pointers outlast loaded, which does not close the library when it goes.
        return functions;
    }();
    return nettle;
}

}  // namespace kkuuk
