/*
 * Clicks Label1 with BROWSER naming first a program that records its start, then a path that does
 * not exist. The first test polls the record through ReadAll, since the browser may write it after
 * the click has returned; the second reads the reason from the message box through a BoxWatcher
 * and compares the form with its state before the click.
 */
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Unit1Test.h"
#include "ui/ClickableLabel.h"
#include "ui/ComposingLineEdit.h"

void Unit1Test::eachLabelClickStartsOneBrowserOnTheAddress() {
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

void Unit1Test::browserThatCannotStartShowsTheReasonAndChangesNothing() {
    form_->Edit1->setText(QStringLiteral("꾸욱"));
    form_->Button1->click();
    const QString banner = form_->Memo1->toPlainText();
    const QByteArray path = qgetenv("PATH");
    qputenv("BROWSER", "/nonexistent/browser");
    qputenv("PATH", "/nonexistent");
    BoxWatcher watcher;
    // Armed before the click, because a modal box holds the click until something closes it.
    watcher.CloseNextBox();
    QTest::mouseClick(form_->Label1, Qt::LeftButton);
    // Restored before the checks, as a failing QCOMPARE leaves the function at once.
    qputenv("PATH", path);
    qunsetenv("BROWSER");
    QCOMPARE(watcher.title, QCoreApplication::applicationName());
    QVERIFY2(watcher.text.contains(
                 QStringLiteral("/nonexistent/browser: execv: No such file or directory")),
             qPrintable(watcher.text));
    QCOMPARE(form_->Edit1->text(), QStringLiteral("꾸욱"));
    QCOMPARE(form_->Memo1->toPlainText(), banner);
}

// A file not there yet reads as empty, so QTRY_COMPARE goes on polling.
QString Unit1Test::ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
