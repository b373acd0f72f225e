#pragma once

#include <windows.h>

#include <string>

#include "banner/OutputView.h"

// The output view over a multi-line edit control. Clearing empties it at once; the appended
// lines, each ended by CR LF, are collected and set as one text when the view ends, even when
// a failure ends it, so the box then holds the lines appended so far.
class MemoView final : public kkuuk::OutputView {
public:
    explicit MemoView(HWND memo) : memo_(memo) {}
    ~MemoView() override;
    MemoView(const MemoView&) = delete;
    MemoView& operator=(const MemoView&) = delete;

    void Clear() override;
    void AppendLine(std::string_view line) override;

private:
    HWND memo_;
    std::string pending_;
    bool appended_ = false;
    bool cleared_ = false;
};
