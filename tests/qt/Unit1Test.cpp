/*
 * Gives each test a fresh, shown form and the means to judge it. Expected banners come from the
 * engine itself, run into memory, so the tests check what the window does with a banner and not
 * the shapes of its signs. The application is made first in main and outlives the forms, as
 * widgets need.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include "Unit1Test.h"
#include "app/Application.h"
#include "banner/internal/BuildBanner.h"
#include "tests/support/MemoryView.h"

QStringList BannerOf(const std::string& utf8) {
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(utf8, view);
    QStringList lines;
    for (const std::string& line : view.Lines()) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// An empty box gives one empty string, not an empty list.
QStringList MemoLines(const TForm1& form) {
    return form.Memo1->toPlainText().split('\n');
}

void BoxWatcher::CloseNextBox() {
    // Each turn that finds no box queues another, so the wait can begin before the box opens; the
    // watcher must outlive it, as the timer holds its address.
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

void Unit1Test::init() {
    form_ = std::make_unique<TForm1>(kkuuk::Application::Guard);
    form_->show();
    // A compositor without a seat, as a headless one, activates no window.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        return;
    }
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Unit1Test::cleanup() {
    form_.reset();
}

int main(int argc, char** argv) {
    kkuuk::Application application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}
