/*
 * Show either sets a text at once or queues its lines; ShowNextRow then appends one line per call
 * and rearms itself until the queue is empty, when it undoes what Show set up.
 */
#include "BannerRows.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

BannerRows::BannerRows(QPlainTextEdit& memo, QProgressBar& progress)
    : QObject(&memo), memo_(memo), progress_(progress) {
    progress_.hide();
}

BannerRows* BannerRows::Of(const QPlainTextEdit& memo) {
    return memo.findChild<BannerRows*>(QString(), Qt::FindDirectChildrenOnly);
}

void BannerRows::Show(const QString& text, bool replace) {
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    // Only the first line is measured: 500,000 signs still go in one call, 500,001 do not. Without
    // a line break the whole text counts.
    if ((firstLineEnd < 0 ? text.size() : firstLineEnd) <= kShownAtOnce) {
        replace ? memo_.setPlainText(text) : memo_.appendPlainText(text);
        return;
    }
    waiting_ = text.split(u'\n');
    progress_.setRange(0, static_cast<int>(waiting_.size()));
    progress_.setValue(0);
    progress_.show();
    memo_.setReadOnly(true);
    emit busyChanged(true);
    if (replace) {
        memo_.setPlainText(waiting_.takeFirst());
        progress_.setValue(1);
    }
    // With this as its context, a pending call is dropped if the box is destroyed.
    QTimer::singleShot(0, this, &BannerRows::ShowNextRow);
}

void BannerRows::ShowNextRow() {
    memo_.appendPlainText(waiting_.takeFirst());
    progress_.setValue(progress_.value() + 1);
    if (!waiting_.isEmpty()) {
        QTimer::singleShot(0, this, &BannerRows::ShowNextRow);
        return;
    }
    progress_.hide();
    memo_.setReadOnly(false);
    emit busyChanged(false);
}
