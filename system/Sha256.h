#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kkuuk {

// SHA-256 of bytes fed in any number of pieces: nettle's on Linux, the system's on Windows.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    // The digest in lowercase hexadecimal; the object is done with.
    std::string HexDigest();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kkuuk
