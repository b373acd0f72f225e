#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kkuuk {

// A banner as a grid of ink and paper, for the companion's filters.
class SignGrid {
public:
    SignGrid() = default;
    SignGrid(int width, int height) : width_(width), height_(height), ink_(Index(width, height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInk(int x, int y) const { return ink_[Index(x, y)] != 0; }
    void SetInk(int x, int y, bool ink) { ink_[Index(x, y)] = ink ? 1 : 0; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> ink_;
};

}  // namespace kkuuk
