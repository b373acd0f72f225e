#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ByteStreams.h"

namespace kkuuk {

// A text in UTF-16, as Notepad's "Unicode" files and Windows PowerShell 5.1's files are, passed
// on as UTF-8. An unpaired surrogate, or a last byte without its pair, becomes a byte that is
// not UTF-8, so that its line is refused as any invalid line is and the other lines go on.
class Utf16Input final : public ByteSource {
public:
    enum class ByteOrder { kLittleEndian, kBigEndian };

    // The byte order whose byte-order mark bytes begins with, if it begins with one.
    static std::optional<ByteOrder> OrderOfMark(std::string_view bytes);

    // Reads in, which begins after the byte-order mark.
    Utf16Input(ByteSource& in, ByteOrder order) : in_(in), order_(order) {}

    std::size_t Read(char* buffer, std::size_t size) override;

private:
    void Decode(std::string_view bytes);
    void Take(char16_t unit);

    ByteSource& in_;
    ByteOrder order_;
    std::string chunk_ = std::string(std::size_t{64} * 1024, '\0');
    std::string ready_;  // bytes to hand out
    std::size_t handedOut_ = 0;
    std::optional<char> oddByte_;            // the first byte of a unit split between reads
    std::optional<char16_t> highSurrogate_;  // waiting for its low surrogate
    bool ended_ = false;
};

}  // namespace kkuuk
