/*
 * Turns packed bits, leftmost pixel in the high bit, into text made of an ink sign and a paper
 * sign. A table holds the eight signs of each byte value, so a whole byte becomes one block copy,
 * while the partial bytes at either end are handled apart. AppendBits either writes in place,
 * which needs signs of equal length, or goes through AppendMixed, which finds entries by offset.
 * The functions that take a target need room there beforehand and return the position after their
 * output.
 */
#include "SignWriter.h"

#include <algorithm>
#include <cstring>

#include "Signs.h"

namespace kkuuk {
namespace {

// The table of the signs every banner is made of unless asked otherwise, made by the compiler,
// so that a short run does not spend most of its time building it.
constexpr std::size_t kDefaultSignSize = 3;
// WriteUniform<3> finds an entry by multiplication, so both signs must fill exactly three bytes.
static_assert(kInk.size() == kDefaultSignSize && kPaper.size() == kDefaultSignSize);
// The entry of byte b starts at b × 24: that of 0x80 lies at 3,072 and holds one ink sign, then
// seven of paper.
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

}  // namespace

SignWriter::SignWriter(std::string_view ink, std::string_view paper)
    : ink_(ink),
      paper_(paper),
      uniform_(ink.size() == paper.size()),
      tabled_(std::max(ink.size(), paper.size()) <= kLongestTabledSign),
      builtIn_(ink == kInk && paper == kPaper) {
    // table_ and offset_ stay unfilled in these cases, so the built-in pair has to be read through
    // Table() and by multiplied positions, not through offset_.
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
    // One entry past byte 255, because AppendMixed takes an entry's length from the offset after
    // it.
    offset_[256] = static_cast<std::uint32_t>(table_.size());
}

const char* SignWriter::Table() const {
    return builtIn_ ? kDefaultTable.data() : table_.data();
}

// With signs of one length the output's size is known at once, and a fixed entry size lets
// each copy compile to a few moves.
template <std::size_t kSign>
char* SignWriter::WriteUniform(char* target, const std::uint8_t* bits, int skip,
                               long long count) const {
    constexpr std::size_t kEntry = 8 * kSign;
    // A kSign of 0 means the length is known only at run time.
    const std::size_t sign = kSign != 0 ? kSign : ink_.size();
    const std::size_t entry = 8 * sign;
    const char* table = Table();
    // Starts inside a byte by copying the tail of its entry. With skip 5 and count 12, three signs
    // come from here, eight from one whole byte and one from the rest below.
    if (skip != 0) {
        const auto signs = static_cast<std::size_t>(std::min<long long>(count, 8 - skip));
        std::memcpy(target, table + *bits * entry + skip * sign, signs * sign);
        target += signs * sign;
        count -= static_cast<long long>(signs);
        ++bits;
    }
    const auto whole = static_cast<std::size_t>(count >> 3);
    for (std::size_t i = 0; i < whole; ++i, target += entry) {
        if constexpr (kSign != 0) {
            std::memcpy(target, table + bits[i] * kEntry, kEntry);
        } else {
            std::memcpy(target, table + bits[i] * entry, entry);
        }
    }
    // The test also keeps bits[whole] from being read when the bits end on a byte boundary, where
    // that byte may lie past the row.
    if (const auto rest = static_cast<std::size_t>(count & 7); rest != 0) {
        std::memcpy(target, table + bits[whole] * entry, rest * sign);
        target += rest * sign;
    }
    return target;
}

// Both signs must have the same length and Table() must hold their entries; the length of ink_
// alone selects the copy.
char* SignWriter::WriteBits(char* target, const std::uint8_t* bits, long long first,
                            long long count) const {
    if (count <= 0) {
        return target;
    }
    bits += first >> 3;
    const int skip = static_cast<int>(first & 7);
    switch (ink_.size()) {
        case 3:
            return WriteUniform<3>(target, bits, skip, count);
        case 2:  // a sign in UTF-16, for JavaScript
            return WriteUniform<2>(target, bits, skip, count);
        case 1:
            return WriteUniform<1>(target, bits, skip, count);
        default:
            return WriteUniform<0>(target, bits, skip, count);
    }
}

void SignWriter::AppendBits(std::string& out, const std::uint8_t* bits, long long first,
                            long long count) const {
    if (count <= 0) {
        return;
    }
    if (WritesInPlace()) {
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(count) * ink_.size());
        WriteBits(out.data() + start, bits, first, count);
        return;
    }
    AppendMixed(out, bits + (first >> 3), static_cast<int>(first & 7), count);
}

void SignWriter::AppendMixed(std::string& out, const std::uint8_t* bits, int skip,
                             long long count) const {
    const auto one = [&](long long i) { out += Sign(((bits[i >> 3] >> (7 - (i & 7))) & 1) != 0); };
    long long i = skip;
    const long long end = skip + count;
    // With a table this stops at the first byte boundary; without one it writes every sign,
    // leaving the loops below nothing to do.
    for (; i < end && (!tabled_ || (i & 7) != 0); ++i) {
        one(i);
    }
    for (; i + 8 <= end; i += 8) {
        const std::uint8_t byte = bits[i >> 3];
        // Entries differ in length here: with one byte for ink and three for paper, 0x80 takes 1 +
        // 7 × 3 = 22 bytes.
        out.append(Table() + offset_[byte], offset_[byte + 1U] - offset_[byte]);
    }
    for (; i < end; ++i) {
        one(i);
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
    // Covers an empty sign as well as a count of zero or less; the first copy below needs room for
    // one sign.
    if (total == 0) {
        return target;
    }
    // Doubling the part already written takes a logarithmic number of copies.
    std::memcpy(target, sign.data(), sign.size());
    std::size_t done = sign.size();
    // Five signs of three bytes grow from 3 to 6, 12 and 15 bytes. A step is never longer than
    // what is done, so source and destination do not overlap.
    while (done < total) {
        const std::size_t step = std::min(done, total - done);
        std::memcpy(target + done, target, step);
        done += step;
    }
    return target + total;
}

}  // namespace kkuuk
