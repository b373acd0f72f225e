// The window put into full screen by KWin itself, as its window menu does, and back: run by
// tests/under-kwin, whose KWin takes scripts on the session bus. The window fills the screen
// with its controls in their places, and afterwards is of its fixed size again and tells KWin
// so (its maximum size), so that it cannot be resized or maximised.
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>
#include <QtTest>

#include "app/Application.h"
#include "ui/Unit1.h"

namespace {

// Runs body in KWin on the window of this program, now or when KWin takes it in; the script
// stays loaded until the next one.
void RunInKWin(const QString& body) {
    static int scripts = 0;
    QTemporaryFile script(QDir::tempPath() + QStringLiteral("/kkuuk-XXXXXX.js"));  // by its name
    QVERIFY(script.open());
    script.write(QStringLiteral("function apply(window) {\n"
                                "    if (window.resourceClass == \"test.kkuuk.kkuuk\") { %1 }\n"
                                "}\n"
                                "workspace.clientList().forEach(apply);\n"
                                "workspace.clientAdded.connect(apply);\n")
                     .arg(body)
                     .toUtf8());
    QVERIFY(script.flush());
    const auto call = [](const QStringList& arguments) {
        QProcess dbus;
        dbus.start(
            QStringLiteral("dbus-send"),
            QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                        QStringLiteral("--dest=org.kde.KWin"), QStringLiteral("/Scripting")} +
                arguments);
        return dbus.waitForFinished() && dbus.exitCode() == 0;
    };
    if (scripts > 0) {
        QVERIFY(call({QStringLiteral("org.kde.kwin.Scripting.unloadScript"),
                      QStringLiteral("string:kkuuk-%1").arg(scripts)}));
    }
    QVERIFY(
        call({QStringLiteral("org.kde.kwin.Scripting.loadScript"), "string:" + script.fileName(),
              QStringLiteral("string:kkuuk-%1").arg(++scripts)}));
    QVERIFY(call({QStringLiteral("org.kde.kwin.Scripting.start")}));
}

// Asks KWin to set the window's full screen until QWindow hears that it has: a window KWin has
// just taken in can be missing from its scripts' list, or take no state yet.
bool SetFullScreenInKWin(const QWindow& window, bool full) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        RunInKWin(QStringLiteral("window.fullScreen = %1;").arg(full ? "true" : "false"));
        if (QTest::qWaitFor(
                [&] { return bool(window.windowStates() & Qt::WindowFullScreen) == full; }, 3000)) {
            return true;
        }
    }
    return false;
}

}  // namespace

class CompositorStatesTest : public QObject {
    Q_OBJECT

private slots:
    void fullScreenFromKWinFillsTheScreenAndEndsFixed() {
        TForm1 form(kkuuk::Application::Guard);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize fixed = form.size();
        QCOMPARE(form.maximumSize(), fixed);
        const QRect memo = form.Memo1->geometry();

        QVERIFY(SetFullScreenInKWin(*form.windowHandle(), true));
        QTRY_COMPARE_WITH_TIMEOUT(form.size(), form.screen()->size(), 60'000);
        QCOMPARE(form.Memo1->geometry(), memo);

        QVERIFY(SetFullScreenInKWin(*form.windowHandle(), false));
        QTRY_COMPARE_WITH_TIMEOUT(form.maximumSize(), fixed, 60'000);
        QTRY_COMPARE_WITH_TIMEOUT(form.size(), fixed, 60'000);

        form.Button1->click();
        QCOMPARE(form.Memo1->document()->blockCount(), 13);
    }
};

int main(int argc, char** argv) {
    kkuuk::Application application(argc, argv);
    CompositorStatesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CompositorStatesTest.moc"
