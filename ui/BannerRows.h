#pragma once

#include <QObject>
#include <QStringList>

class QPlainTextEdit;
class QProgressBar;

// How the banner box takes a banner's text. Laying out a row of the box takes time in
// proportion to its width, all of it in one call: a banner up to kShownAtOnce signs wide is
// set in one go, a wider one a row at a time from the event loop, with progress shown, so
// that the window paints and answers (its close button too) between rows. Meanwhile the box
// is read-only and busyChanged has said so, so that no second banner starts. A child of the
// box; a box without one takes every text in one go.
class BannerRows : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kShownAtOnce = 500'000;

    BannerRows(QPlainTextEdit& memo, QProgressBar& progress);

    // The BannerRows of memo, or null.
    static BannerRows* Of(const QPlainTextEdit& memo);

    bool IsBusy() const { return !waiting_.isEmpty(); }
    // Shows text, lines separated by '\n', in the box: in place of what it holds when replace
    // is set, else after it.
    void Show(const QString& text, bool replace);

signals:
    void busyChanged(bool busy);

private:
    void ShowNextRow();

    QPlainTextEdit& memo_;
    QProgressBar& progress_;
    QStringList waiting_;
};
