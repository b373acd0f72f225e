/*
 * Computes SHA-256 with the bcrypt functions of Windows: the constructor opens the algorithm and
 * creates a hash from it, Update() feeds the hash and HexDigest() finishes it. Check() turns a
 * failed status of these steps into a SystemError that names the function.
 */
#include <windows.h>

#include <bcrypt.h>

#include <cstdint>
#include "Sha256.h"
#include "SystemError.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

void Check(NTSTATUS status, const char* step) {
    if (!BCRYPT_SUCCESS(status)) {
        throw SystemError(Translate("Cannot compute SHA-256: %s failed", {step}));
    }
}

}  // namespace

struct Sha256::State {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    ~State() {
        // The hash is destroyed before the provider it was created from. Either handle is still
        // null when the constructor threw before setting it.
        if (hash) {
            BCryptDestroyHash(hash);
        }
        if (algorithm) {
            BCryptCloseAlgorithmProvider(algorithm, 0);
        }
    }
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
    Check(BCryptOpenAlgorithmProvider(&state_->algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0),
          "BCryptOpenAlgorithmProvider");
    Check(BCryptCreateHash(state_->algorithm, &state_->hash, nullptr, 0, nullptr, 0, 0),
          "BCryptCreateHash");
}

Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    // BCryptHashData takes a pointer to non-const although it leaves the input unchanged, hence
    // the const_cast.
    auto* data = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
    Check(BCryptHashData(state_->hash, data, static_cast<ULONG>(bytes.size()), 0),
          "BCryptHashData");
}

std::string Sha256::HexDigest() {
    // BCryptFinishHash wants exactly the digest's size, which for SHA-256 is 32 bytes.
    UCHAR digest[32];
    Check(BCryptFinishHash(state_->hash, digest, sizeof digest, 0), "BCryptFinishHash");
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const UCHAR byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace kkuuk
