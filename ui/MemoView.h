#pragma once

#include <string_view>

#include "banner/Banner.h"

class QPlainTextEdit;

// The banner box as the output view writes to it.
class MemoBox {
public:
    static constexpr std::string_view kLineEnd = "\n";

    explicit MemoBox(QPlainTextEdit* memo) : memo_(memo) {}
    void Empty();
    void Show(std::string_view text, bool replace);

private:
    QPlainTextEdit* memo_;
};

using MemoView = kkuuk::CollectedView<MemoBox>;
