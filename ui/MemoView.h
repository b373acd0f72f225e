#pragma once

#include <cstddef>
#include <string_view>

#include "banner/Banner.h"

class QPlainTextEdit;

// The banner box as the output view writes to it. The box keeps what it holds until the new
// banner's text replaces it, so that a conversion that fails before its first line leaves it
// as it was.
class MemoBox {
public:
    static constexpr std::string_view kLineEnd = "\n";

    explicit MemoBox(QPlainTextEdit* memo) : memo_(memo) {}
    void Empty() {}
    void Show(std::string_view text, bool replace);

private:
    QPlainTextEdit* memo_;
};

// The view of the banner box: a banner wider than the box can lay out in reasonable time and
// memory is refused, with the limit, before any of it is written.
class MemoView final : public kkuuk::OutputView {
public:
    static constexpr std::size_t kWidestBanner = 1'000'000;  // signs in a row

    explicit MemoView(QPlainTextEdit* memo) : collected_(memo) {}

    void Clear() override { collected_.Clear(); }
    void AppendLine(std::string_view line) override { collected_.AppendLine(line); }
    void ExpectLines(int lines, std::size_t size) override;
    char* LineRoom(std::size_t size) override { return collected_.LineRoom(size); }

private:
    kkuuk::CollectedView<MemoBox> collected_;
};
