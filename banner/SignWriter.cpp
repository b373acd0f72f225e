#include "SignWriter.h"

#include <algorithm>
#include <cstring>

namespace kkuuk {

SignWriter::SignWriter(std::string_view ink, std::string_view paper)
    : ink_(ink), paper_(paper), uniform_(ink.size() == paper.size()) {
    for (int byte = 0; byte < 256; ++byte) {
        offset_[static_cast<std::size_t>(byte)] = static_cast<std::uint32_t>(table_.size());
        for (int bit = 7; bit >= 0; --bit) {
            table_ += Sign(((byte >> bit) & 1) != 0);
        }
    }
    offset_[256] = static_cast<std::uint32_t>(table_.size());
}

void SignWriter::AppendByte(std::string& out, std::uint8_t byte, int signs) const {
    if (uniform_) {
        out.append(table_, offset_[byte], static_cast<std::size_t>(signs) * ink_.size());
        return;
    }
    for (int bit = 7; bit > 7 - signs; --bit) {
        out += Sign(((byte >> bit) & 1) != 0);
    }
}

// A fixed entry size lets the copies compile to a few moves.
template <std::size_t kEntry>
void SignWriter::AppendUniformBytes(std::string& out, const std::uint8_t* bytes,
                                    std::size_t count) const {
    const std::size_t start = out.size();
    out.resize(start + count * kEntry);
    char* target = out.data() + start;
    const char* table = table_.data();
    for (std::size_t i = 0; i < count; ++i, target += kEntry) {
        std::memcpy(target, table + bytes[i] * kEntry, kEntry);
    }
}

void SignWriter::AppendBits(std::string& out, const std::uint8_t* bits, long long first,
                            long long count) const {
    bits += first >> 3;
    // A start inside a byte takes the signs up to the next whole byte one at a time.
    if (const int skip = static_cast<int>(first & 7); skip != 0 && count > 0) {
        const int signs = static_cast<int>(std::min<long long>(count, 8 - skip));
        AppendByte(out, static_cast<std::uint8_t>(*bits << skip), signs);
        count -= signs;
        ++bits;
    }
    const auto whole = static_cast<std::size_t>(count >> 3);
    if (uniform_ && ink_.size() == 3) {
        AppendUniformBytes<24>(out, bits, whole);
    } else if (uniform_ && ink_.size() == 1) {
        AppendUniformBytes<8>(out, bits, whole);
    } else {
        out.reserve(out.size() + whole * 8 * std::max(ink_.size(), paper_.size()));
        for (std::size_t i = 0; i < whole; ++i) {
            out.append(table_, offset_[bits[i]], offset_[bits[i] + 1U] - offset_[bits[i]]);
        }
    }
    if (const int rest = static_cast<int>(count & 7); rest != 0) {
        AppendByte(out, bits[whole], rest);
    }
}

void SignWriter::AppendRun(std::string& out, bool ink, long long count) const {
    const std::string_view sign = Sign(ink);
    const std::size_t start = out.size();
    out.resize(start + sign.size() * static_cast<std::size_t>(std::max(count, 0LL)));
    // Doubling the part already written takes a logarithmic number of copies.
    std::size_t done = 0;
    const std::size_t total = out.size() - start;
    if (total == 0) {
        return;
    }
    char* target = out.data() + start;
    std::memcpy(target, sign.data(), sign.size());
    done = sign.size();
    while (done < total) {
        const std::size_t step = std::min(done, total - done);
        std::memcpy(target + done, target, step);
        done += step;
    }
}

}  // namespace kkuuk
