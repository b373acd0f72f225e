#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "OutputView.h"
#include "UninitialisedBuffer.h"

namespace kkuuk {

// The output view of every window's banner box. Clearing empties the box at once; the lines
// appended are collected, each followed by Box::kLineEnd, and handed to the box as one text
// when the view ends, even when a failure ends it, so the box then holds the lines appended so
// far. One layout of the whole text is far cheaper than thirteen appends of very long lines.
// Box has Empty() and Show(text, replace), which replaces what the box holds or follows it.
// The text is kept in a buffer that leaves new bytes uninitialised rather than a string, so that
// lines written in place are not filled with zeros first.
template <class Box>
class CollectedView final : public OutputView {
public:
    template <class... Args>
    explicit CollectedView(Args&&... box) : box_(std::forward<Args>(box)...) {}
    ~CollectedView() override {
        if (appended_) {
            box_.Show(std::string_view(text_.data(), size_), cleared_);
        }
        Buffer& spare = Spare();
        if (text_.size() > spare.size() && text_.size() <= kLargestSpare) {
            spare = std::move(text_);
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
        char* line = text_.data() + size_;
        std::memcpy(line + size, Box::kLineEnd.data(), Box::kLineEnd.size());
        size_ += size + Box::kLineEnd.size();
        appended_ = true;
        return line;
    }

private:
    // All of a buffer's bytes are room; the text is the first size_ of them.
    using Buffer = UninitialisedBuffer<char>;

    // Grows into the spare buffer, made big enough first; the spare then holds the old buffer.
    void Reserve(std::size_t capacity) {
        if (capacity <= text_.size()) {
            return;
        }
        Buffer& spare = Spare();
        if (spare.size() < capacity) {
            spare = Buffer(std::max(capacity, 2 * text_.size()));
        }
        std::copy_n(text_.data(), size_, spare.data());
        text_.swap(spare);
        if (spare.size() > kLargestSpare) {
            spare = Buffer();
        }
    }

    // The buffer of the last view that ended on this thread, kept for the next: a banner wider
    // than the heap's ordinary blocks is otherwise mapped afresh, and its pages faulted in one
    // by one, on every click.
    static constexpr std::size_t kLargestSpare = std::size_t{1} << 20;
    static Buffer& Spare() {
        thread_local Buffer spare;
        return spare;
    }

    Box box_;
    Buffer text_;
    std::size_t size_ = 0;
    bool appended_ = false;
    bool cleared_ = false;
};

}  // namespace kkuuk
