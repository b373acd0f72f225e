#pragma once

#include <optional>
#include <string_view>

#include "RecodingSource.h"

namespace kkuuk {

// A text in UTF-16, as Notepad's "Unicode" files and Windows PowerShell 5.1's files are, passed
// on as UTF-8. An unpaired surrogate, or a last byte without its pair, becomes a byte that is
// not UTF-8, so that its line is refused as any invalid line is and the other lines go on.
class Utf16Input final : public RecodingSource {
public:
    enum class ByteOrder { kLittleEndian, kBigEndian };

    // The byte order whose byte-order mark bytes begins with, if they begin with one.
    static std::optional<ByteOrder> OrderOfMark(std::string_view bytes);

    // Reads in, which begins after the byte-order mark.
    Utf16Input(ByteSource& in, ByteOrder order) : RecodingSource(in), order_(order) {}

private:
    void Recode(std::string_view bytes, std::string& out) override;
    void Finish(std::string& out) override;
    void Take(char16_t unit, std::string& out);

    ByteOrder order_;
    std::optional<char> oddByte_;            // the first byte of a unit split between reads
    std::optional<char16_t> highSurrogate_;  // waiting for its low surrogate
};

}  // namespace kkuuk
