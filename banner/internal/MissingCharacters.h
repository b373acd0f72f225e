#pragma once

#include <cstddef>
#include <vector>

namespace kkuuk {

// The distinct characters of a text that no font has: the first kNamed of them in the order
// they came, and how many there are in all. Past kNamed it keeps a bit a code point, so it
// takes at most 136 KB however many distinct characters the text holds.
class MissingCharacters {
public:
    static constexpr std::size_t kNamed = 100;

    // True when c had not come before.
    bool Add(char32_t c);

    const std::vector<char32_t>& Named() const { return named_; }
    std::size_t Count() const { return count_; }

private:
    std::vector<char32_t> named_;
    std::vector<bool> seen_;  // empty while every character is among named_
    std::size_t count_ = 0;
};

}  // namespace kkuuk
