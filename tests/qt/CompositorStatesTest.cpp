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

// Runs body in KWin on the window of this program, as soon as KWin has it among its windows;
// the script stays loaded until the next one, to hear of the window when it comes.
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

        RunInKWin(QStringLiteral("window.fullScreen = true;"));
        QTRY_VERIFY(form.windowHandle()->windowStates() & Qt::WindowFullScreen);
        QTRY_COMPARE(form.size(), form.screen()->size());
        QCOMPARE(form.Memo1->geometry(), memo);

        RunInKWin(QStringLiteral("window.fullScreen = false;"));
        QTRY_VERIFY(!(form.windowHandle()->windowStates() & Qt::WindowFullScreen));
        QTRY_COMPARE(form.maximumSize(), fixed);
        QTRY_COMPARE(form.size(), fixed);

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
