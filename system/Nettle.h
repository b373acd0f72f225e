#pragma once

#include <nettle/sha2.h>

namespace kkuuk {

// The part of nettle the font's digest needs. Like FreeType (FreeType.h), programs on shared
// libraries load it when the font is first opened, which most runs never do; the static
// kkuuk-banner binds it at link time (LinkedNettle.cpp).
struct Nettle {
    decltype(&::nettle_sha256_init) Sha256Init;
    decltype(&::nettle_sha256_update) Sha256Update;
    decltype(&::nettle_sha256_digest) Sha256Digest;

    // Loads nettle once per process; throws SystemError when it cannot.
    static const Nettle& Get();
};

}  // namespace kkuuk
