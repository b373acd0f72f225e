#pragma once

#include <nettle/sha2.h>

namespace kkuuk {

// The part of nettle the font's digest takes, loaded from libnettle.so.8 when the font is first
// opened, as FreeType is (FreeType.h): a run drawn from the built-in strike needs neither.
// Programs that link nettle (the static kkuuk-banner) bind the table at link time instead
// (LinkedNettle.cpp).
struct Nettle {
    decltype(&::nettle_sha256_init) Sha256Init;
    decltype(&::nettle_sha256_update) Sha256Update;
    decltype(&::nettle_sha256_digest) Sha256Digest;

    // Loads nettle once per process; throws FontError when it cannot.
    static const Nettle& Get();

    // Loads library and finds the functions in it; throws FontError naming what is missing.
    static Nettle Load(const char* library);
};

}  // namespace kkuuk
