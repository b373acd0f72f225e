#include "MemoView.h"

#include <QPlainTextEdit>

void MemoBox::Empty() {
    memo_->clear();
}

void MemoBox::Show(std::string_view text, bool replace) {
    // The box keeps no line break after its last line.
    text.remove_suffix(kLineEnd.size());
    const QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (replace) {
        memo_->setPlainText(lines);
    } else {
        memo_->appendPlainText(lines);
    }
}
