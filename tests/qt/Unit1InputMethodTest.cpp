#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "Unit1Test.h"
#include "ui/ComposingLineEdit.h"

void Unit1Test::committedInputConvertsLikeTypedText() {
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
void Unit1Test::composingSyllableCountsOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("composing in an empty box")
        << QString() << 0 << QString() << QStringLiteral("즐") << QStringLiteral("즐");
    QTest::newRow("composing after a committed syllable")
        << QString() << 0 << QStringLiteral("꾸") << QStringLiteral("욱") << QStringLiteral("꾸욱");
    QTest::newRow("composing between letters")
        << QStringLiteral("ab") << 1 << QString() << QStringLiteral("즐") << QStringLiteral("a즐b");
}

void Unit1Test::composingSyllableCountsOnce() {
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
