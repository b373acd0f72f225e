#pragma once

#include <QString>

#include "banner/OutputView.h"

class QPlainTextEdit;

// The output view over a text box. Clearing empties the box at once; the appended lines are
// collected and set as one text when the view ends, even when a failure ends it, so the box
// then holds the lines appended so far. One layout of the whole text is far cheaper than
// thirteen appends of very long lines.
class MemoView final : public kkuuk::OutputView {
public:
    explicit MemoView(QPlainTextEdit* memo) : memo_(memo) {}
    ~MemoView() override;
    MemoView(const MemoView&) = delete;
    MemoView& operator=(const MemoView&) = delete;

    void Clear() override;
    void AppendLine(std::string_view line) override;

private:
    QPlainTextEdit* memo_;
    QString pending_;
    bool appended_ = false;
    bool cleared_ = false;
};
