#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kkuuk {

// Writes rows of ink bits as signs. A row comes as 64-bit words, 64 pixels each with the
// leftmost in the high bit; eight pixels of a word index a table of the signs they become, so a
// row of a banner is written in a few hundred copies rather than sign by sign.
class SignWriter {
public:
    SignWriter(std::string_view ink, std::string_view paper);

    // Appends count signs for the bits of row from bit first on.
    void AppendBits(std::string& out, const std::uint64_t* row, long long first,
                    long long count) const;

    // Appends count equal signs.
    void AppendRun(std::string& out, bool ink, long long count) const;

    // Signs of one length, with a table, can be written into room already made: a row as long
    // as the one before is then written over without being filled with zeros first.
    bool WritesInPlace() const { return uniform_ && tabled_; }
    // For such signs, AppendBits and AppendRun into room at target; they return the end.
    char* WriteBits(char* target, const std::uint64_t* row, long long first, long long count) const;
    char* WriteRun(char* target, bool ink, long long count) const;
    // For such signs, the first count signs of each of rows rows: row r's bits at
    // bits + r * stride words, its signs at target + r * pitch bytes. One call for a whole
    // banner, whose short rows would each cost more in calls than in copies.
    void WriteRows(char* target, std::size_t pitch, const std::uint64_t* bits, std::size_t stride,
                   int rows, long long count) const;

    std::string_view Sign(bool ink) const { return ink ? ink_ : paper_; }

private:
    void AppendMixed(std::string& out, const std::uint64_t* row, long long first,
                     long long count) const;
    template <std::size_t kSign>
    char* WriteUniform(char* target, const std::uint64_t* row, long long first,
                       long long count) const;
    template <std::size_t kSign>
    void WriteUniformRows(char* target, std::size_t pitch, const std::uint64_t* bits,
                          std::size_t stride, int rows, std::size_t count) const;

    // The default pair's table, else table_.
    const char* Table() const;

    std::string ink_;
    std::string paper_;
    // The signs of the eight pixels of each byte value, unless a sign is too long to be worth it;
    // for the default pair, a table built in.
    static constexpr std::size_t kLongestTabledSign = 64;
    bool uniform_;
    bool tabled_;
    bool builtIn_;
    std::string table_;
    std::array<std::uint32_t, 257> offset_{};
};

}  // namespace kkuuk
