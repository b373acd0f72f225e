#pragma once

#include <array>

// Places and sizes in pixels at 96 dpi, as designed.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

struct ControlLayout {
    int id;
    PixelRect rect;
};

// The form's rectangle holds its client size.
struct FormLayout {
    PixelRect form;
    std::array<ControlLayout, 4> controls;
};
