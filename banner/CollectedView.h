#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "OutputView.h"

namespace kkuuk {

// The output view of every window's banner box. Clearing empties the box at once; the lines
// appended are collected, each followed by Box::kLineEnd, and handed to the box as one text
// when the view ends, even when a failure ends it, so the box then holds the lines appended so
// far. One layout of the whole text is far cheaper than thirteen appends of very long lines.
// Box has Empty() and Show(text, replace), which replaces what the box holds or follows it.
// The text is kept in a buffer of its own rather than a string, so that lines written in place
// are not filled with zeros first.
template <class Box>
class CollectedView final : public OutputView {
public:
    template <class... Args>
    explicit CollectedView(Args&&... box) : box_(std::forward<Args>(box)...) {}
    ~CollectedView() override {
        if (appended_) {
            box_.Show(std::string_view(text_.get(), size_), cleared_);
        }
        Buffer& spare = Spare();
        if (capacity_ > spare.capacity && capacity_ <= kLargestSpare) {
            spare = {std::move(text_), capacity_};
        }
    }
    CollectedView(const CollectedView&) = delete;
    CollectedView& operator=(const CollectedView&) = delete;

    void Clear() override {
        box_.Empty();
        size_ = 0;
        appended_ = false;
        cleared_ = true;
    }
    void AppendLine(std::string_view line) override {
        std::memcpy(LineRoom(line.size()), line.data(), line.size());
    }
    void ExpectLines(int lines, std::size_t size) override {
        Reserve(size_ +
                static_cast<std::size_t>(std::max(lines, 0)) * (size + Box::kLineEnd.size()));
    }
    char* LineRoom(std::size_t size) override {
        Reserve(size_ + size + Box::kLineEnd.size());
        char* line = text_.get() + size_;
        std::memcpy(line + size, Box::kLineEnd.data(), Box::kLineEnd.size());
        size_ += size + Box::kLineEnd.size();
        appended_ = true;
        return line;
    }

private:
    void Reserve(std::size_t capacity) {
        if (capacity <= capacity_) {
            return;
        }
        capacity = std::max(capacity, 2 * capacity_);
        std::unique_ptr<char[]> bigger;
        if (Buffer& spare = Spare(); spare.capacity >= capacity) {
            capacity = std::exchange(spare.capacity, 0);
            bigger = std::move(spare.bytes);
        } else {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
            bigger = std::make_unique_for_overwrite<char[]>(capacity);
#else
            bigger = std::make_unique<char[]>(capacity);
#endif
        }
        if (size_ != 0) {
            std::memcpy(bigger.get(), text_.get(), size_);
        }
        text_ = std::move(bigger);
        capacity_ = capacity;
    }

    // The buffer of the last view that ended on this thread, kept for the next: a banner wider
    // than the heap's ordinary blocks is otherwise mapped afresh, and its pages faulted in one
    // by one, on every click.
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
    };
    static constexpr std::size_t kLargestSpare = std::size_t{1} << 20;
    static Buffer& Spare() {
        thread_local Buffer spare;
        return spare;
    }

    Box box_;
    std::unique_ptr<char[]> text_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool appended_ = false;
    bool cleared_ = false;
};

}  // namespace kkuuk
