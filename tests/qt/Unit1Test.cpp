#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "app/Application.h"
#include "banner/BuildBanner.h"
#include "tests/support/MemoryView.h"
#include "ui/ClickableLabel.h"
#include "ui/ComposingLineEdit.h"
#include "ui/MemoView.h"
#include "ui/Unit1.h"

namespace {

QStringList BannerOf(const std::string& utf8) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(utf8, view);
    QStringList lines;
    for (const std::string& line : view.Lines()) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

QStringList MemoLines(const TForm1& form) {
    return form.Memo1->toPlainText().split('\n');
}

// Closes the next modal box once it is up and keeps its title and text.
struct BoxWatcher {
    QString title;
    QString text;
    int boxesSeen = 0;

    void CloseNextBox() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                CloseNextBox();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                boxesSeen += qobject_cast<QMessageBox*>(widget) && widget->isVisible();
            }
            box->done(QMessageBox::Ok);
        });
    }
};

}  // namespace

class Unit1Test : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<TForm1>(kkuuk::Application::Guard);
        Form1 = form_.get();
        form_->show();
        // A compositor without a seat, as a headless one, activates no window.
        if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
            QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
            return;
        }
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        Form1 = nullptr;
        form_.reset();
    }

    void startsWithTheDesignedForm() {
        TForm1& form = *form_;
        QCOMPARE(form.windowTitle(), QStringLiteral("폼1"));
        if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
            QCOMPARE(form.pos(), QPoint(192, 107));  // the frame's place, as designed
        }
        QCOMPARE(form.size(), QSize(607, 268));  // the client area
        QCOMPARE(form.minimumSize(), QSize(607, 268));
        QCOMPARE(form.maximumSize(), QSize(607, 268));
        QVERIFY(
            !(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form.Edit1->geometry(), QRect(8, 8, 169, 20));
        QCOMPARE(form.Edit1->text(), QStringLiteral("즐"));
        QCOMPARE(form.Button1->geometry(), QRect(184, 8, 65, 25));
        QCOMPARE(form.Button1->text(), QStringLiteral("꾸욱"));
        QVERIFY(!form.Button1->autoDefault() && !form.Button1->isDefault());
        QCOMPARE(form.Memo1->geometry(), QRect(8, 40, 585, 201));
        QVERIFY(form.Memo1->toPlainText().isEmpty());
        QVERIFY(!form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form.Label1->text(),
                 QStringLiteral("배포 : " KKUUK_DISTRIBUTOR_HOST " (Kalmuth)"));
        QCOMPARE(form.Label1->pos(), QPoint(424, 248));
        QCOMPARE(form.Label1->size(), form.Label1->sizeHint());
        QVERIFY(form.Label1->geometry().right() < form.width());
        QCOMPARE(form.Label1->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(form.Label1->backgroundRole(), QPalette::Midlight);
        QVERIFY(form.Label1->font().underline());
        QCOMPARE(form.backgroundRole(), QPalette::Button);
    }

    // Run also with a font configuration that has no Korean face.
    void drawsCaptionsInAKoreanFace() {
        form_->Button1->click();
        const QString signs = form_->Memo1->toPlainText().remove(u'\n');
        const std::pair<QWidget*, QString> captions[] = {
            {form_->Edit1, form_->Edit1->text()},
            {form_->Button1, form_->Button1->text()},
            {form_->Label1, form_->Label1->text()},
            {form_.get(), form_->windowTitle()},
            {form_->Memo1, signs},
        };
        for (const auto& [widget, caption] : captions) {
            QCOMPARE(widget->font().family(), QStringLiteral("굴림"));
            QCOMPARE(QFontInfo(widget->font()).pixelSize(), 12);
            const QFontMetrics metrics(widget->font());
            for (const char32_t character : caption.toUcs4()) {
                QVERIFY2(metrics.inFontUcs4(character),
                         qPrintable(QStringLiteral("%1 lacks U+%2 of \"%3\"")
                                        .arg(QFontInfo(widget->font()).family())
                                        .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                                        .arg(caption.left(20))));
            }
        }
    }

    // Memo1 spares itself OpenType shaping, which long banners make slow: its signs must look
    // as they do shaped in full. Run also with a font configuration that has no Korean face.
    void bannerLooksAsWhenShapedInFull() {
        form_->Edit1->setText(QStringLiteral("즐 Kalmuth"));
        form_->Button1->click();
        const QImage spared = form_->Memo1->viewport()->grab().toImage();
        QFont shaped = form_->Memo1->font();
        shaped.setStyleStrategy(QFont::PreferDefault);
        form_->Memo1->setFont(shaped);
        QCOMPARE(form_->Memo1->viewport()->grab().toImage(), spared);
    }

    // Run also at twice the size on a screen the design does not fit.
    void staysWhollyOnTheScreen() {
        const QRect area = form_->screen()->availableGeometry();
        const QRect frame = form_->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        QVERIFY(frame.x() == 192 || frame.right() == area.right());
        QVERIFY(frame.y() == 107 || frame.bottom() == area.bottom());
    }

    // What a title bar's buttons or the compositor ask of the window. Under Wayland a maximised
    // or full-screen window that keeps another size than the one configured loses its
    // connection, and the program ends.
    void windowStatesKeepTheWindowAndItsBanner_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }
    void windowStatesKeepTheWindowAndItsBanner() {
        QFETCH(Qt::WindowState, state);
        form_->Button1->click();
        const QString banner = form_->Memo1->toPlainText();

        form_->setWindowState(state);
        QTRY_COMPARE(form_->windowHandle()->windowStates(), state);
        QCOMPARE(form_->Edit1->geometry(), QRect(8, 8, 169, 20));
        QCOMPARE(form_->Memo1->geometry(), QRect(8, 40, 585, 201));
        QCOMPARE(form_->Memo1->toPlainText(), banner);
        // A frame drawn in that state, and time for the compositor to refuse it.
        form_->Edit1->setText(QStringLiteral("꾸욱"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(MemoLines(*form_), BannerOf("꾸욱"));
        QTest::qWait(200);

        form_->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(form_->windowHandle()->windowStates(), Qt::WindowNoState);
        QTRY_COMPARE(form_->size(), QSize(607, 268));
        QCOMPARE(form_->maximumSize(), QSize(607, 268));
        form_->Edit1->setText(QStringLiteral("즐"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(MemoLines(*form_), BannerOf("즐"));
    }

    void tabMovesEditButtonMemo() {
        form_->Edit1->setFocus();
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Memo1);
    }

    void buttonShowsTheBanner_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("initial text") << QStringLiteral("즐");
        QTest::newRow("mixed scripts") << QStringLiteral("꾸욱 Kalmuth!");
        QTest::newRow("blanks only") << QStringLiteral("   ");
        QTest::newRow("wider than the surface") << QString(300, u'M');
    }
    void buttonShowsTheBanner() {
        QFETCH(QString, text);
        form_->Edit1->setText(text);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(MemoLines(*form_), BannerOf(text.toStdString()));
    }

    void enterInEditDoesNothing() {
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QVERIFY(form_->Memo1->toPlainText().isEmpty());
    }

    void emptyTextKeepsTheBannerAndASecondReplacesIt() {
        form_->Button1->click();
        form_->Edit1->clear();
        form_->Button1->click();
        QCOMPARE(MemoLines(*form_), BannerOf("즐"));
        form_->Edit1->setText(QStringLiteral("꾸욱"));
        form_->Button1->click();
        QCOMPARE(MemoLines(*form_), BannerOf("꾸욱"));
    }

    void committedInputConvertsLikeTypedText() {
        form_->Edit1->clear();
        form_->Edit1->setFocus();
        QInputMethodEvent composing(QStringLiteral("즈"), {});
        QApplication::sendEvent(form_->Edit1, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("즐"));
        QApplication::sendEvent(form_->Edit1, &committed);
        form_->Button1->click();
        QCOMPARE(MemoLines(*form_), BannerOf("즐"));
    }

    // Some input methods commit the syllable a second time after a commit they were asked for,
    // so a click that leaves the focus in Edit1 converts what is shown and asks for nothing.
    void composingSyllableCountsOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("composing in an empty box")
            << QString() << 0 << QString() << QStringLiteral("즐") << QStringLiteral("즐");
        QTest::newRow("composing after a committed syllable")
            << QString() << 0 << QStringLiteral("꾸") << QStringLiteral("욱")
            << QStringLiteral("꾸욱");
        QTest::newRow("composing between letters")
            << QStringLiteral("ab") << 1 << QString() << QStringLiteral("즐")
            << QStringLiteral("a즐b");
    }
    void composingSyllableCountsOnce() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, commit);
        QFETCH(QString, preedit);
        QFETCH(QString, shown);
        form_->Edit1->setText(text);
        form_->Edit1->setCursorPosition(cursor);
        form_->Edit1->setFocus();
        QInputMethodEvent composing(preedit, {});
        composing.setCommitString(commit);
        QApplication::sendEvent(form_->Edit1, &composing);

        form_->Button1->click();
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);
        QCOMPARE(MemoLines(*form_), BannerOf(shown.toStdString()));
        QCOMPARE(form_->Edit1->text(), text.insert(cursor, commit));

        // The input method finishes the syllable when it will: it then appears once.
        QInputMethodEvent finished;
        finished.setCommitString(preedit);
        QApplication::sendEvent(form_->Edit1, &finished);
        QCOMPARE(form_->Edit1->text(), shown);
        QCOMPARE(form_->Edit1->textAsShown(), shown);
        form_->Button1->click();
        QCOMPARE(MemoLines(*form_), BannerOf(shown.toStdString()));
    }

    void loneSurrogateBecomesReplacementCharacter() {
        form_->Edit1->setText(QStringLiteral("a") + QChar(0xD83D));
        form_->Button1->click();
        QCOMPARE(MemoLines(*form_), BannerOf("a\uFFFD"));
    }

    void memoKeepsTheLinesAppendedBeforeAFailure() {
        form_->Memo1->setPlainText(QStringLiteral("old"));
        try {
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
    void longPasteConvertsWholeAndTheWindowAnswersAfterwards() {
        const QString pasted(40'000, u'가');
        QGuiApplication::clipboard()->setText(pasted);
        form_->Edit1->setFocus();
        form_->Edit1->selectAll();
        QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->Edit1->text().size(), pasted.size());
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        const QStringList lines = MemoLines(*form_);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines, BannerOf(pasted.toStdString()));
        form_->Edit1->setText(QStringLiteral("즐"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(MemoLines(*form_), BannerOf("즐"));
    }

    void failureShowsOneBoxAndTheWindowGoesOn() {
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
        QCOMPARE(watcher.boxesSeen, 1);

        watcher.CloseNextBox();
        kkuuk::Application::Guard([] { throw 42; });
        QVERIFY(!watcher.text.isEmpty());

        form_->Button1->click();
        QCOMPARE(MemoLines(*form_), BannerOf("즐"));
    }

    void eachLabelClickStartsOneBrowserOnTheAddress() {
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("record"));
        qputenv("KKUUK_BROWSER_RECORD", record.toLocal8Bit());
        qputenv("BROWSER", KKUUK_FIXTURE_DIR "/record-browser");
        const QString once = QStringLiteral("1\nhttps://" KKUUK_DISTRIBUTOR_HOST "/\n");
        QTest::mouseClick(form_->Label1, Qt::LeftButton);
        QTRY_COMPARE(ReadAll(record), once);
        QTest::mouseClick(form_->Label1, Qt::LeftButton);
        QTRY_COMPARE(ReadAll(record), once + once);
        qunsetenv("BROWSER");
    }

    void browserThatCannotStartShowsTheReasonAndChangesNothing() {
        form_->Edit1->setText(QStringLiteral("꾸욱"));
        form_->Button1->click();
        const QString banner = form_->Memo1->toPlainText();
        const QByteArray path = qgetenv("PATH");
        qputenv("BROWSER", "/nonexistent/browser");
        qputenv("PATH", "/nonexistent");
        BoxWatcher watcher;
        watcher.CloseNextBox();
        QTest::mouseClick(form_->Label1, Qt::LeftButton);
        qputenv("PATH", path);
        qunsetenv("BROWSER");
        QCOMPARE(watcher.title, QCoreApplication::applicationName());
        QVERIFY2(watcher.text.contains(
                     QStringLiteral("/nonexistent/browser: execv: No such file or directory")),
                 qPrintable(watcher.text));
        QCOMPARE(form_->Edit1->text(), QStringLiteral("꾸욱"));
        QCOMPARE(form_->Memo1->toPlainText(), banner);
    }

private:
    static QString ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::unique_ptr<TForm1> form_;
};

int main(int argc, char** argv) {
    kkuuk::Application application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1Test.moc"
