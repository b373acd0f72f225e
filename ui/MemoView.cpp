#include "MemoView.h"

#include <QPlainTextEdit>

MemoView::~MemoView() {
    if (!appended_) {
        return;
    }
    if (cleared_) {
        memo_->setPlainText(pending_);
    } else {
        memo_->appendPlainText(pending_);
    }
}

void MemoView::Clear() {
    memo_->clear();
    pending_.clear();
    appended_ = false;
    cleared_ = true;
}

void MemoView::AppendLine(std::string_view line) {
    if (appended_) {
        pending_ += QLatin1Char('\n');
    }
    pending_ += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    appended_ = true;
}
