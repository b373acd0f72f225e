#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "Unit1Test.h"
#include "ui/ClickableLabel.h"
#include "ui/ComposingLineEdit.h"

void Unit1Test::startsWithTheDesignedForm() {
    TForm1& form = *form_;
    QCOMPARE(form.windowTitle(), QStringLiteral("폼1"));
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        QCOMPARE(form.pos(), QPoint(192, 107));  // the frame's place, as designed
    }
    QCOMPARE(form.size(), QSize(607, 268));  // the client area
    QCOMPARE(form.minimumSize(), QSize(607, 268));
    QCOMPARE(form.maximumSize(), QSize(607, 268));
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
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
    QCOMPARE(form.Label1->text(), QStringLiteral("배포 : " KKUUK_DISTRIBUTOR_HOST " (Kalmuth)"));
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
void Unit1Test::drawsCaptionsInAKoreanFace() {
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
void Unit1Test::bannerLooksAsWhenShapedInFull() {
    form_->Edit1->setText(QStringLiteral("즐 Kalmuth"));
    form_->Button1->click();
    const QImage spared = form_->Memo1->viewport()->grab().toImage();
    QFont shaped = form_->Memo1->font();
    shaped.setStyleStrategy(QFont::PreferDefault);
    form_->Memo1->setFont(shaped);
    QCOMPARE(form_->Memo1->viewport()->grab().toImage(), spared);
}

// Run also at twice the size on a screen the design does not fit.
void Unit1Test::staysWhollyOnTheScreen() {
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
void Unit1Test::windowStatesKeepTheWindowAndItsBanner_data() {
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void Unit1Test::windowStatesKeepTheWindowAndItsBanner() {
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

void Unit1Test::tabMovesEditButtonMemo() {
    form_->Edit1->setFocus();
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Memo1);
}
