#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "OutputView.h"

namespace kkuuk {

// The output view of every window's banner box. Clearing empties the box at once; the lines
// appended are collected, each followed by Box::kLineEnd, and handed to the box as one text
// when the view ends, even when a failure ends it, so the box then holds the lines appended so
// far. One layout of the whole text is far cheaper than thirteen appends of very long lines.
// Box has Empty() and Show(text, replace), which replaces what the box holds or follows it.
template <class Box>
class CollectedView final : public OutputView {
public:
    template <class... Args>
    explicit CollectedView(Args&&... box) : box_(std::forward<Args>(box)...) {}
    ~CollectedView() override {
        if (appended_) {
            box_.Show(text_, cleared_);
        }
    }
    CollectedView(const CollectedView&) = delete;
    CollectedView& operator=(const CollectedView&) = delete;

    void Clear() override {
        box_.Empty();
        text_.clear();
        appended_ = false;
        cleared_ = true;
    }
    void AppendLine(std::string_view line) override {
        text_ += line;
        text_ += Box::kLineEnd;
        appended_ = true;
    }

private:
    Box box_;
    std::string text_;
    bool appended_ = false;
    bool cleared_ = false;
};

}  // namespace kkuuk
