#include "SignWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "Signs.h"

namespace kkuuk {
namespace {

// The table of the signs every banner is made of unless asked otherwise, made by the compiler,
// so that a short run does not spend most of its time building it.
constexpr std::size_t kDefaultSignSize = 3;
static_assert(kInk.size() == kDefaultSignSize && kPaper.size() == kDefaultSignSize);
constexpr auto kDefaultTable = [] {
    std::array<char, kDefaultSignSize * 256 * 8> table{};
    std::size_t at = 0;
    for (int byte = 0; byte < 256; ++byte) {
        for (int bit = 7; bit >= 0; --bit) {
            for (const char c : ((byte >> bit) & 1) != 0 ? kInk : kPaper) {
                table[at++] = c;
            }
        }
    }
    return table;
}();

// Copies size bytes, from kPart to 2 * kPart, as two moves that may overlap.
template <std::size_t kPart>
void CopyTwice(char* target, const char* source, std::size_t size) {
    char head[kPart];
    char tail[kPart];
    std::memcpy(head, source, kPart);
    std::memcpy(tail, source + size - kPart, kPart);
    std::memcpy(target, head, kPart);
    std::memcpy(target + size - kPart, tail, kPart);
}

// Copies fewer than 32 bytes so, where a call of memcpy for a size it learns only then would
// cost more than the copy: every row of a short banner ends in one.
void CopySmall(char* target, const char* source, std::size_t size) {
    if (size >= 16) {
        CopyTwice<16>(target, source, size);
    } else if (size >= 8) {
        CopyTwice<8>(target, source, size);
    } else if (size >= 4) {
        CopyTwice<4>(target, source, size);
    } else if (size != 0) {
        target[0] = source[0];
        target[size / 2] = source[size / 2];
        target[size - 1] = source[size - 1];
    }
}

// Copies the signs left after a row's whole bytes, short ones without a call.
void CopyPart(char* target, const char* source, std::size_t size) {
    if (size < 32) {
        CopySmall(target, source, size);
    } else {
        std::memcpy(target, source, size);
    }
}

// Copies the table's entry for a byte of a row, its eight signs, in moves of a size the
// compiler knows where the signs' length is kSign.
template <std::size_t kSign>
void CopyEntry(char* target, const char* table, std::size_t entry, std::uint8_t byte) {
    if constexpr (kSign != 0) {
        std::memcpy(target, table + byte * (8 * kSign), 8 * kSign);
    } else {
        std::memcpy(target, table + byte * entry, entry);
    }
}

// Pixels 8k … 8k + 7 of a row, the leftmost high: a byte of the row's memory, which holds each
// word's bytes in the machine's order.
std::uint8_t RowByte(const std::uint64_t* row, std::size_t k) {
    constexpr std::size_t kFlip = std::endian::native == std::endian::little ? 7 : 0;
    return reinterpret_cast<const std::uint8_t*>(row)[k ^ kFlip];
}

bool RowBit(const std::uint64_t* row, std::size_t i) {
    return ((row[i >> 6] >> (63 - (i & 63))) & 1) != 0;
}

// The signs of the first count words of each of rows rows, the bytes of each word out of a
// register, highest first, at offsets the compiler knows: row r's words at words + r * stride,
// its signs at target + r * pitch. Kept out of line, so that the short rows of a short banner
// are written without the registers this loop takes.
template <std::size_t kSign>
[[gnu::noinline]] void CopyWords(char* target, std::size_t pitch, const char* table,
                                 std::size_t entry, const std::uint64_t* words, std::size_t stride,
                                 int rows, std::size_t count) {
    for (int row = 0; row < rows; ++row, target += pitch, words += stride) {
        char* at = target;
        for (const std::uint64_t *word = words, *end = words + count; word != end; ++word) {
            [&]<std::size_t... kByte>(std::index_sequence<kByte...>) {
                (CopyEntry<kSign>(at + kByte * entry, table, entry, RowByte(word, kByte)), ...);
            }
            (std::make_index_sequence<8>{});
            at += 8 * entry;
        }
    }
}

}  // namespace

SignWriter::SignWriter(std::string_view ink, std::string_view paper)
    : ink_(ink),
      paper_(paper),
      uniform_(ink.size() == paper.size()),
      tabled_(std::max(ink.size(), paper.size()) <= kLongestTabledSign),
      builtIn_(ink == kInk && paper == kPaper) {
    if (!tabled_ || builtIn_) {
        return;
    }
    // Each sign stands in half the table's 2,048 places.
    table_.reserve(1024 * (ink.size() + paper.size()));
    for (int byte = 0; byte < 256; ++byte) {
        offset_[static_cast<std::size_t>(byte)] = static_cast<std::uint32_t>(table_.size());
        for (int bit = 7; bit >= 0; --bit) {
            table_ += Sign(((byte >> bit) & 1) != 0);
        }
    }
    offset_[256] = static_cast<std::uint32_t>(table_.size());
}

const char* SignWriter::Table() const {
    return builtIn_ ? kDefaultTable.data() : table_.data();
}

// With signs of one length the output's size is known at once, and a fixed entry size lets
// each copy compile to a few moves.
template <std::size_t kSign>
char* SignWriter::WriteUniform(char* target, const std::uint64_t* row, long long first,
                               long long count) const {
    const std::size_t sign = kSign != 0 ? kSign : ink_.size();
    const std::size_t entry = 8 * sign;
    const char* table = Table();
    auto k = static_cast<std::size_t>(first >> 3);  // the byte of the next sign's pixel
    auto left = static_cast<std::size_t>(count);
    if (const auto skip = static_cast<std::size_t>(first & 7); skip != 0) {
        const std::size_t signs = std::min(left, 8 - skip);
        CopyPart(target, table + RowByte(row, k) * entry + skip * sign, signs * sign);
        target += signs * sign;
        left -= signs;
        ++k;
    }
    std::size_t whole = left >> 3;
    if ((k & 7) == 0 && whole >= 8) {
        const std::size_t words = whole / 8;
        CopyWords<kSign>(target, 0, table, entry, row + k / 8, 0, 1, words);
        target += words * 8 * entry;
        k += 8 * words;
        whole -= 8 * words;
    }
    for (std::size_t i = 0; i < whole; ++i, ++k, target += entry) {
        CopyEntry<kSign>(target, table, entry, RowByte(row, k));
    }
    if (const std::size_t rest = left & 7; rest != 0) {
        CopyPart(target, table + RowByte(row, k) * entry, rest * sign);
        target += rest * sign;
    }
    return target;
}

// Every row starts at a word, and all are as long: the words of every row are written first,
// then what follows them in each, the size of its last copy chosen once for all.
template <std::size_t kSign>
void SignWriter::WriteUniformRows(char* target, std::size_t pitch, const std::uint64_t* bits,
                                  std::size_t stride, int rows, std::size_t count) const {
    const std::size_t sign = kSign != 0 ? kSign : ink_.size();
    const std::size_t entry = 8 * sign;
    const char* table = Table();
    const std::size_t words = count / 64;
    if (words != 0) {
        CopyWords<kSign>(target, pitch, table, entry, bits, stride, rows, words);
    }
    const std::size_t bytes = count / 8;
    const std::size_t rest = count % 8 * sign;
    target += words * 8 * entry;
    const auto tails = [&]<std::size_t kPart>() {
        char* at = target;
        for (int row = 0; row < rows; ++row, at += pitch, bits += stride) {
            char* end = at;
            for (std::size_t k = 8 * words; k < bytes; ++k, end += entry) {
                CopyEntry<kSign>(end, table, entry, RowByte(bits, k));
            }
            const char* source = table + RowByte(bits, bytes) * entry;
            if constexpr (kPart != 0) {
                CopyTwice<kPart>(end, source, rest);
            } else {
                CopyPart(end, source, rest);
            }
        }
    };
    if (rest >= 16 && rest < 32) {
        tails.template operator()<16>();
    } else if (rest >= 8 && rest < 16) {
        tails.template operator()<8>();
    } else {
        tails.template operator()<0>();
    }
}

void SignWriter::WriteRows(char* target, std::size_t pitch, const std::uint64_t* bits,
                           std::size_t stride, int rows, long long count) const {
    if (count <= 0) {
        return;
    }
    const auto signs = static_cast<std::size_t>(count);
    switch (ink_.size()) {
        case 3:
            return WriteUniformRows<3>(target, pitch, bits, stride, rows, signs);
        case 2:
            return WriteUniformRows<2>(target, pitch, bits, stride, rows, signs);
        case 1:
            return WriteUniformRows<1>(target, pitch, bits, stride, rows, signs);
        default:
            return WriteUniformRows<0>(target, pitch, bits, stride, rows, signs);
    }
}

char* SignWriter::WriteBits(char* target, const std::uint64_t* row, long long first,
                            long long count) const {
    if (count <= 0) {
        return target;
    }
    switch (ink_.size()) {
        case 3:
            return WriteUniform<3>(target, row, first, count);
        case 2:  // a sign in UTF-16, for JavaScript
            return WriteUniform<2>(target, row, first, count);
        case 1:
            return WriteUniform<1>(target, row, first, count);
        default:
            return WriteUniform<0>(target, row, first, count);
    }
}

void SignWriter::AppendBits(std::string& out, const std::uint64_t* row, long long first,
                            long long count) const {
    if (count <= 0) {
        return;
    }
    if (WritesInPlace()) {
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(count) * ink_.size());
        WriteBits(out.data() + start, row, first, count);
        return;
    }
    AppendMixed(out, row, first, count);
}

void SignWriter::AppendMixed(std::string& out, const std::uint64_t* row, long long first,
                             long long count) const {
    auto i = static_cast<std::size_t>(first);
    const auto end = static_cast<std::size_t>(first + count);
    for (; i < end && (!tabled_ || (i & 7) != 0); ++i) {
        out += Sign(RowBit(row, i));
    }
    for (; i + 8 <= end; i += 8) {
        const std::uint8_t byte = RowByte(row, i >> 3);
        out.append(Table() + offset_[byte], offset_[byte + 1U] - offset_[byte]);
    }
    for (; i < end; ++i) {
        out += Sign(RowBit(row, i));
    }
}

void SignWriter::AppendRun(std::string& out, bool ink, long long count) const {
    const std::size_t start = out.size();
    out.resize(start + Sign(ink).size() * static_cast<std::size_t>(std::max(count, 0LL)));
    WriteRun(out.data() + start, ink, count);
}

char* SignWriter::WriteRun(char* target, bool ink, long long count) const {
    const std::string_view sign = Sign(ink);
    const std::size_t total = sign.size() * static_cast<std::size_t>(std::max(count, 0LL));
    if (total == 0) {
        return target;
    }
    // Doubling the part already written takes a logarithmic number of copies.
    std::memcpy(target, sign.data(), sign.size());
    std::size_t done = sign.size();
    while (done < total) {
        const std::size_t step = std::min(done, total - done);
        std::memcpy(target + done, target, step);
        done += step;
    }
    return target + total;
}

}  // namespace kkuuk
