// Time from a click on "꾸욱" to the banner painted in the banner box, beside the time
// QPlainTextEdit::setPlainText and the first paint take for the same final text in a box like
// Memo1, and in one whose font is shaped in full (Qt's default), in one run.
// Run under QT_QPA_PLATFORM=offscreen or on a display.
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Application.h"
#include "ui/ComposingLineEdit.h"
#include "ui/Unit1.h"

namespace {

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
    for (int i = 0; i < rounds; ++i) {
        click.push_back(ClickToPaint(form));
        plain.push_back(SetPlainTextToPaint(alike.Box(), banner));
        fullyShaped.push_back(SetPlainTextToPaint(shaped.Box(), banner));
    }
    const double clickMs = Median(click);
    const double plainMs = Median(plain);
    const double shapedMs = Median(fullyShaped);
    std::printf(
        "%-28s %8lld signs/line  click→painted %9.2f ms  setPlainText→painted %9.2f ms "
        "(ratio %.2f)  with full shaping %9.2f ms (ratio %.2f)\n",
        name, static_cast<long long>(banner.indexOf(u'\n')), clickMs, plainMs, clickMs / plainMs,
        shapedMs, clickMs / shapedMs);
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
    form.Edit1->setText(QString(form.Edit1->maxLength(), u'즐'));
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

}  // namespace

int main(int argc, char** argv) {
    kkuuk::Application application(argc, argv);
    TForm1 form(kkuuk::Application::Guard);
    Form1 = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    ComparePeakMemory(form);
    Compare(form, "about 3000 px (250 x 즐)", QString(250, u'즐'), 9);
    Compare(form, "widest Edit1 text (32767)", QString(form.Edit1->maxLength(), u'즐'), 5);
    return 0;
}
