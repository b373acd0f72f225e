/*
 * Computes SHA-256 through the function table of Nettle::Get(): the constructor prepares the
 * context, Update() feeds it and HexDigest() ends it.
 */
#include <cstdint>

#include "Nettle.h"
#include "Sha256.h"

namespace kkuuk {

struct Sha256::State {
    // Fetched while the state is made, so a nettle that cannot be loaded throws from the Sha256
    // constructor.
    const Nettle& nettle = Nettle::Get();
    sha256_ctx context{};
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    state_->nettle.Sha256Init(&state_->context);
}

// Defaulted here, where State is complete, as unique_ptr needs for deleting it.
Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    state_->nettle.Sha256Update(&state_->context, bytes.size(),
                                reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Sha256::HexDigest() {
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    state_->nettle.Sha256Digest(&state_->context, sizeof digest, digest);
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        // High half first: 0xA5 becomes "a5".
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace kkuuk
