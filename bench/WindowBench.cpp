// Time from a click on "꾸욱" to the banner painted in the banner box, beside the time
// QPlainTextEdit::setPlainText and the first paint take for the same final text in a box like
// Memo1, and in one whose font is shaped in full (Qt's default), in one run. The three are
// timed in turn, round after round, and each ratio is the median of the rounds' own ratios, so
// that a busy moment of the machine falls on both sides of one. Usage: kkuuk_window_bench
// [ROUNDS] (default 15). Run under QT_QPA_PLATFORM=offscreen or on a display. Before them, the
// texts too wide for one layout (HugeTexts).
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/Application.h"
#include "ui/ComposingLineEdit.h"
#include "ui/Unit1.h"

namespace {

// The widest text measured: 32,767 syllables, the most a QLineEdit once held.
constexpr int kWidestText = 32767;

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double ClickToPaint(TForm1& form) {
    form.Memo1->clear();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    form.Button1->click();
    form.Memo1->viewport()->repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double SetPlainTextToPaint(QPlainTextEdit& memo, const QString& banner) {
    memo.clear();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    memo.setPlainText(banner);
    memo.viewport()->repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A window of its own: placed over Memo1 it would hide it, and Memo1 would paint nothing.
class Reference {
public:
    Reference(const QPlainTextEdit& memo, const QFont& font) {
        box_.setFont(font);
        box_.setLineWrapMode(memo.lineWrapMode());
        box_.setHorizontalScrollBarPolicy(memo.horizontalScrollBarPolicy());
        box_.setVerticalScrollBarPolicy(memo.verticalScrollBarPolicy());
        box_.resize(memo.size());
        box_.show();
        shown_ = QTest::qWaitForWindowExposed(&box_);
    }

    bool Shown() const { return shown_; }
    QPlainTextEdit& Box() { return box_; }

private:
    QPlainTextEdit box_;
    bool shown_ = false;
};

void Compare(TForm1& form, const char* name, const QString& text, int rounds) {
    form.Edit1->setText(text);
    form.Button1->click();
    const QString banner = form.Memo1->toPlainText();
    QFont shapedFont = form.Memo1->font();
    shapedFont.setStyleStrategy(QFont::PreferDefault);
    Reference alike(*form.Memo1, form.Memo1->font());
    Reference shaped(*form.Memo1, shapedFont);
    if (!alike.Shown() || !shaped.Shown()) {
        std::fprintf(stderr, "the reference windows did not appear\n");
        return;
    }
    std::vector<double> click;
    std::vector<double> plain;
    std::vector<double> fullyShaped;
    std::vector<double> toPlain;
    std::vector<double> toShaped;
    for (int i = 0; i < rounds; ++i) {
        click.push_back(ClickToPaint(form));
        plain.push_back(SetPlainTextToPaint(alike.Box(), banner));
        fullyShaped.push_back(SetPlainTextToPaint(shaped.Box(), banner));
        toPlain.push_back(click.back() / plain.back());
        toShaped.push_back(click.back() / fullyShaped.back());
    }
    std::printf(
        "%-28s %8lld signs/line  click→painted %9.2f ms  setPlainText→painted %9.2f ms "
        "(ratio %.2f)  with full shaping %9.2f ms (ratio %.2f)  %d rounds\n",
        name, static_cast<long long>(banner.indexOf(u'\n')), Median(click), Median(plain),
        Median(toPlain), Median(fullyShaped), Median(toShaped), rounds);
}

// The process's peak resident memory so far, in KiB.
long PeakRssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// A second conversion must free the first banner: peak memory after five wide conversions
// stays near the peak after one.
void ComparePeakMemory(TForm1& form) {
    form.Edit1->setText(QString(kWidestText, u'즐'));
    form.Button1->click();
    form.Memo1->viewport()->repaint();
    const long afterOne = PeakRssKiB();
    for (int i = 0; i < 4; ++i) {
        form.Button1->click();
        form.Memo1->viewport()->repaint();
    }
    const long afterFive = PeakRssKiB();
    std::printf("peak RSS after one widest conversion %ld KiB, after five %ld KiB, ratio %.2f\n",
                afterOne, afterFive,
                static_cast<double>(afterFive) / static_cast<double>(afterOne));
}

// A million syllables, whose banner the window refuses, and the widest it takes, row by row: the
// time from the click to the error box or to the last row, the longest the event loop waited
// meanwhile, and the peak memory (first thing in the process, so the peak is theirs).
void HugeTexts(TForm1& form) {
    form.Edit1->setText(QString(1'000'000, u'가'));
    QElapsedTimer timer;
    double refused = 0;
    QTimer::singleShot(0, [&] {
        std::function<void()> closeBox = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refused = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                box->done(QMessageBox::Ok);
            } else {
                QTimer::singleShot(0, closeBox);
            }
        };
        closeBox();
    });
    timer.start();
    form.Button1->click();
    std::printf("1,000,000 x 가: click→error box %.1f ms, peak RSS %ld KiB\n", refused,
                PeakRssKiB());

    form.Edit1->setText(QString(83'000, u'가'));
    timer.restart();
    form.Button1->click();
    const double clickReturned = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    double longestWait = clickReturned;
    QElapsedTimer turn;
    while (!form.Button1->isEnabled()) {
        turn.start();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longestWait = std::max(longestWait, static_cast<double>(turn.nsecsElapsed()) / 1e6);
    }
    form.Memo1->viewport()->repaint();
    std::printf(
        "83,000 x 가 (996,001 signs a row): click returned after %.1f ms, all 13 rows "
        "painted after %.1f ms, longest turn of the event loop %.1f ms, peak RSS %ld KiB\n",
        clickReturned, static_cast<double>(timer.nsecsElapsed()) / 1e6, longestWait, PeakRssKiB());
}

}  // namespace

int main(int argc, char** argv) {
    kkuuk::Application application(argc, argv);
    TForm1 form(kkuuk::Application::Guard);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    HugeTexts(form);
    ComparePeakMemory(form);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Compare(form, "about 3000 px (250 x 즐)", QString(250, u'즐'), 3 * rounds);
    Compare(form, "32767 x 즐", QString(kWidestText, u'즐'), rounds);
    return 0;
}
