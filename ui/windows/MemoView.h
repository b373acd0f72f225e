#pragma once

#include <windows.h>

#include <string_view>

#include "banner/Banner.h"

// The multi-line edit control as the output view writes to it: each line ended by CR LF.
class MemoBox {
public:
    static constexpr std::string_view kLineEnd = "\r\n";

    explicit MemoBox(HWND memo) : memo_(memo) {}
    void Empty();
    void Show(std::string_view text, bool replace);

private:
    HWND memo_;
};

using MemoView = kkuuk::CollectedView<MemoBox>;
