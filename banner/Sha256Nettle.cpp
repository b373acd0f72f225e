/*
 * Computes a SHA-256 digest with nettle, its context kept behind a pointer.
 */
#include <nettle/sha2.h>

#include <cstdint>

#include "Sha256.h"

namespace kkuuk {

struct Sha256::State {
    sha256_ctx context;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    sha256_init(&state_->context);
}

// Defined here because destroying state_ needs the complete State.
Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    sha256_update(&state_->context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Sha256::HexDigest() {
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    // nettle also resets the context here, so a second call without new bytes gives the digest of
    // empty input.
    sha256_digest(&state_->context, sizeof digest, digest);
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace kkuuk
