/*
 * Drives the window's path from the text in Edit1 through a press of Button1 to the rows in Memo1,
 * and holds the result against BannerOf, which makes the expected rows from the same text.
 * Ordinary banners are compared straight after the press, since they are complete when it returns;
 * a very wide one fills in over later turns of the event loop and has to be waited for. The other
 * cases are input that must leave the box alone, and failures, whose modal box is closed by a
 * BoxWatcher set going beforehand.
 */
#include <QClipboard>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "Unit1Test.h"
#include "app/Application.h"
#include "ui/ComposingLineEdit.h"
#include "ui/MemoView.h"

void Unit1Test::buttonShowsTheBanner_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("initial text") << QStringLiteral("즐");
    QTest::newRow("mixed scripts") << QStringLiteral("꾸욱 Kalmuth!");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("wider than the surface") << QString(300, u'M');
}

void Unit1Test::buttonShowsTheBanner() {
    QFETCH(QString, text);
    form_->Edit1->setText(text);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(MemoLines(*form_), BannerOf(text.toStdString()));
}

void Unit1Test::enterInEditDoesNothing() {
    QTest::keyClick(form_->Edit1, Qt::Key_Return);
    QVERIFY(form_->Memo1->toPlainText().isEmpty());
}

// The first press relies on the form starting with "즐" in Edit1. The press on empty text must
// leave those rows, while "꾸욱" must replace them and not add below.
void Unit1Test::emptyTextKeepsTheBannerAndASecondReplacesIt() {
    form_->Button1->click();
    form_->Edit1->clear();
    form_->Button1->click();
    QCOMPARE(MemoLines(*form_), BannerOf("즐"));
    form_->Edit1->setText(QStringLiteral("꾸욱"));
    form_->Button1->click();
    QCOMPARE(MemoLines(*form_), BannerOf("꾸욱"));
}

void Unit1Test::loneSurrogateBecomesReplacementCharacter() {
    // A high surrogate with no low one after it has no UTF-8 form, so the conversion puts U+FFFD
    // in its place.
    form_->Edit1->setText(QStringLiteral("a") + QChar(0xD83D));
    form_->Button1->click();
    QCOMPARE(MemoLines(*form_), BannerOf("a\uFFFD"));
}

void Unit1Test::memoKeepsTheLinesAppendedBeforeAFailure() {
    form_->Memo1->setPlainText(QStringLiteral("old"));
    try {
        // The view lives inside the try, so unwinding has destroyed it before the box is read; the
        // two lines must survive that.
        MemoView view(form_->Memo1);
        view.Clear();
        view.AppendLine("■□");
        view.AppendLine("□■");
        throw std::runtime_error("the third line failed");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("■□\n□■"));
    {
        MemoView view(form_->Memo1);
        view.AppendLine("■■");
    }
    // Appending without clearing adds after the last line.
    QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("■□\n□■\n■■"));
}

// Pasted, as users bring long texts: past QLineEdit's usual 32,767 characters nothing is cut.
void Unit1Test::longPasteConvertsWholeAndTheWindowAnswersAfterwards() {
    const QString pasted(40'000, u'가');
    QGuiApplication::clipboard()->setText(pasted);
    form_->Edit1->setFocus();
    form_->Edit1->selectAll();
    QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form_->Edit1->text().size(), pasted.size());
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // Read without waiting: at 12 signs a syllable and one more, 480,001 a row, this banner is
    // still finished within the click.
    const QStringList lines = MemoLines(*form_);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines, BannerOf(pasted.toStdString()));
    form_->Edit1->setText(QStringLiteral("즐"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(MemoLines(*form_), BannerOf("즐"));
}

namespace {

// Counts the paints of the banner box while it has some rows of a banner but not all.
class PaintsBetweenRows : public QObject {
public:
    explicit PaintsBetweenRows(QPlainTextEdit& memo) : memo_(memo) {
        // A scroll area draws its contents on its viewport, so a filter on the box itself would
        // miss the painting of the rows.
        memo.viewport()->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const int rows = memo_.document()->blockCount();
        count += event->type() == QEvent::Paint && rows > 0 && rows < 13;
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit& memo_;
};

// 50,000 syllables: 600,001 signs a row, past what the box lays out in one go.
const QString kWideText(50'000, u'가');

}  // namespace

void Unit1Test::wideBannerComesRowByRowWhileTheWindowPaintsAndCloses() {
    const PaintsBetweenRows paints(*form_->Memo1);
    form_->Edit1->setText(kWideText);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(!form_->Button1->isEnabled());
    QVERIFY(form_->Memo1->isReadOnly());
    QVERIFY(form_->findChild<QProgressBar*>()->isVisible());
    QVERIFY(MemoLines(*form_).size() < 13);
    // The banner is of the text at the press, and a press meanwhile starts none.
    form_->Edit1->setText(QStringLiteral("즐"));
    form_->Button1->click();
    // The disabled button swallows click(), so the handler is also called directly; that too must
    // start nothing.
    form_->Button1Click();
    QTRY_VERIFY_WITH_TIMEOUT(form_->Button1->isEnabled(), 120'000);
    QCOMPARE(MemoLines(*form_), BannerOf(kWideText.toStdString()));
    QVERIFY(paints.count > 0);
    QVERIFY(!form_->Memo1->isReadOnly());
    QVERIFY(!form_->findChild<QProgressBar*>()->isVisible());
    form_->Button1->click();
    QCOMPARE(MemoLines(*form_), BannerOf("즐"));

    // Closing in the middle of a banner must work at once, and cleanup then destroys the form
    // without waiting for the remaining rows.
    form_->Edit1->setText(kWideText);
    form_->Button1->click();
    QVERIFY(!form_->Button1->isEnabled());
    QVERIFY(form_->close());
    QVERIFY(!form_->isVisible());
}

void Unit1Test::tooWideBannerIsRefusedWithTheLimitAndKeepsTheBox() {
    form_->Memo1->setPlainText(QStringLiteral("earlier"));
    // 100,000 syllables at 12 signs each and one more give the 1,200,001 of the message, over the
    // limit of 1,000,000; 83,333 syllables, at 999,997 signs, would be the most to fit.
    form_->Edit1->setText(QString(100'000, u'가'));
    BoxWatcher watcher;
    // Set before the click, which does not return until the box is closed.
    watcher.CloseNextBox();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(watcher.text,
             QStringLiteral("The banner of this text would be 1200001 signs wide, and "
                            "the window shows banners of up to 1000000 signs; "
                            "kkuuk-banner makes wider ones."));
    QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("earlier"));
    QVERIFY(form_->Button1->isEnabled());
}

void Unit1Test::failureShowsOneBoxAndTheWindowGoesOn() {
    BoxWatcher watcher;
    watcher.CloseNextBox();
    kkuuk::Application::Guard([] {
        // The same failure again while the box is up must not open a second one.
        QTimer::singleShot(
            0, [] { kkuuk::Application::Guard([] { throw std::runtime_error("again"); }); });
        throw std::runtime_error("이 변환은 실패했습니다");
    });
    QCOMPARE(watcher.title, QCoreApplication::applicationName());
    QCOMPARE(watcher.text, QStringLiteral("이 변환은 실패했습니다"));
    // Checked before the next box, since the watcher adds to this count and does not start it
    // afresh.
    QCOMPARE(watcher.boxesSeen, 1);

    watcher.CloseNextBox();
    kkuuk::Application::Guard([] { throw 42; });
    QVERIFY(!watcher.text.isEmpty());

    form_->Button1->click();
    QCOMPARE(MemoLines(*form_), BannerOf("즐"));
}
