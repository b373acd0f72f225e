/*
 * Checks FitWithin on plain rectangles, then runs the kkuuk program as a child process with a
 * controlled environment and judges it by its exit code and standard error. The first child test
 * makes every named display unreachable and expects a message and exit code 1; the second runs the
 * program under weston and expects it to stay open. The test process itself opens no window.
 */
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/ScreenFit.h"

// How the window finds its place, and what kkuuk does when there is no display to open.
class WindowStartTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a window frame, the area it must lie in and the top left corner expected for
    // it. The size is never part of the answer.
    void fitsWithinTheArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 640, 400);
        QTest::newRow("fits: stays") << QRect(192, 107, 400, 268) << screen << QPoint(192, 107);
        // 40 + 600 = 640 and 0 + 400 = 400: touching the right and bottom edges still counts as
        // inside.
        QTest::newRow("fits exactly: stays") << QRect(40, 0, 600, 400) << screen << QPoint(40, 0);
        // The right edge would lie at 192 + 611 = 803, so x becomes 640 - 611 = 29 while y stays.
        QTest::newRow("past the right: moved left just enough")
            << QRect(192, 107, 611, 272) << screen << QPoint(29, 107);
        // 300 + 200 = 500 passes the bottom at 400, so y becomes 400 - 200 = 200.
        QTest::newRow("past the bottom: moved up just enough")
            << QRect(10, 300, 100, 200) << screen << QPoint(10, 200);
        // The area need not start at the origin: 1200 lies before its left edge, so x becomes
        // 1280.
        QTest::newRow("left of a second screen: moved right")
            << QRect(1200, 50, 300, 200) << QRect(1280, 0, 1024, 768) << QPoint(1280, 50);
        QTest::newRow("above a panel's edge: moved down")
            << QRect(10, 0, 300, 200) << QRect(0, 32, 640, 368) << QPoint(10, 32);
        // No place holds 800 x 500 in 640 x 400. Aligning the right edge would give x = 640 - 800
        // = -160, so the left and top edges take precedence.
        QTest::newRow("larger than the area: top left corner inside")
            << QRect(100, 100, 800, 500) << screen << QPoint(0, 0);
    }
    void fitsWithinTheArea() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(FitWithin(frame, area), place);
    }

    // Each display the environment names, and what stood in its way. "noWaylandPlugin" runs a
    // copy of kkuuk whose Qt finds no platform plugin but X11's.
    void withoutADisplaySaysSoAndExits_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("noWaylandPlugin");
        QTest::addColumn<QString>("message");
        // Finds a display number no X server uses: the socket of display :99 is X99, so mid(1)
        // drops the colon, and the search goes on with :100, :101 until no such socket exists.
        QString absent = QStringLiteral(":99");
        for (int number = 100; QFile::exists("/tmp/.X11-unix/X" + absent.mid(1)); ++number) {
            absent = QStringLiteral(":%1").arg(number);
        }
        const QString noSocket = QStringLiteral("wayland-kkuuk-none");
        QTest::newRow("X display not there")
            << absent << QString() << false
            << QStringLiteral("kkuuk: cannot open the display \"%1\"\n").arg(absent);
        const QString neither = QStringLiteral(
            "kkuuk: cannot open a display: neither WAYLAND_DISPLAY nor DISPLAY is set\n");
        // An empty string is not a null one: here DISPLAY is set to nothing, while in the next row
        // it is absent. Both must give the same message.
        QTest::newRow("DISPLAY empty") << QStringLiteral("") << QString() << false << neither;
        QTest::newRow("no display named") << QString() << QString() << false << neither;
        QTest::newRow("Wayland display not there")
            << QString() << noSocket << false
            << QStringLiteral("kkuuk: cannot open the Wayland display \"%1\"; DISPLAY is not set\n")
                   .arg(noSocket);
        // With both displays named, the message gives the Wayland failure first and the X one
        // second.
        QTest::newRow("neither display there")
            << absent << noSocket << false
            << QStringLiteral(
                   "kkuuk: cannot open the Wayland display \"%1\"; cannot open the "
                   "display \"%2\"\n")
                   .arg(noSocket, absent);
        QTest::newRow("Wayland display without Qt's plugin")
            << QString() << noSocket << true
            << QStringLiteral(
                   "kkuuk: cannot open the Wayland display \"%1\": Qt's Wayland plugin is "
                   "not installed (Debian package qt6-wayland); DISPLAY is not set\n")
                   .arg(noSocket);
    }
    void withoutADisplaySaysSoAndExits() {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, noWaylandPlugin);
        QFETCH(QString, message);
        // Serves as an empty XDG_RUNTIME_DIR, where Wayland sockets are looked up by name, so the
        // named one cannot exist. It also holds the copied program and its plugins, and is deleted
        // at the end.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A platform forced from outside would bypass the program's own choice, and the caller's
        // displays would let it open a window.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // Tested with isNull, not isEmpty, so that the row with an empty DISPLAY really sets the
        // variable.
        if (!display.isNull()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        if (!wayland.isNull()) {
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        }
        QString program = QStringLiteral(KKUUK_WINDOW_PROGRAM);
        if (noWaylandPlugin) {
            // Qt reads qt.conf from the directory of the running program, so the program is copied
            // beside one of its own rather than linked or run in place.
            program = runtime.filePath(QStringLiteral("kkuuk"));
            QVERIFY(QFile::copy(QStringLiteral(KKUUK_WINDOW_PROGRAM), program));
            const QString plugins = runtime.filePath(QStringLiteral("plugins/platforms"));
            QVERIFY(QDir().mkpath(plugins));
            QVERIFY(QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                    QStringLiteral("/platforms/libqxcb.so"),
                                plugins + QStringLiteral("/libqxcb.so")));
            // The file is closed at the end of this block, which writes out its contents before
            // the program starts and reads them.
            QFile configuration(runtime.filePath(QStringLiteral("qt.conf")));
            QVERIFY(configuration.open(QIODevice::WriteOnly));
            configuration.write("[Paths]\nPlugins=" + runtime.filePath("plugins").toUtf8() + "\n");
        }
        QProcess kkuuk;
        kkuuk.setProcessEnvironment(environment);
        kkuuk.start(program, {});
        // Also false if the program could not be started, or is still running after 30 seconds.
        QVERIFY(kkuuk.waitForFinished(30000));
        QCOMPARE(kkuuk.exitStatus(), QProcess::NormalExit);  // no abort, so no core
        QCOMPARE(kkuuk.exitCode(), 1);
        // The whole of standard error is compared, so an extra warning from Qt fails the test too.
        QCOMPARE(QString::fromLocal8Bit(kkuuk.readAllStandardError()), message);
    }

    // Beside a Wayland display, an X display is tried first: here one that is not there, so the
    // window opens on the Wayland one after all.
    void triesXWaylandFirstThenWayland() {
#ifndef KKUUK_UNDER_WESTON
        QSKIP("needs weston and Qt's Wayland plugin");
#else
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess kkuuk;
        kkuuk.setProcessEnvironment(environment);
        // The env command runs inside the weston session, so its DISPLAY replaces any that the
        // session has set. The timeout command then stops the window after 3 seconds.
        kkuuk.start(QStringLiteral(KKUUK_UNDER_WESTON),
                    {QStringLiteral("env"), QStringLiteral("-u"), QStringLiteral("QT_QPA_PLATFORM"),
                     QStringLiteral("DISPLAY=:kkuuk-none"), QStringLiteral("timeout"),
                     QStringLiteral("3"), QStringLiteral(KKUUK_WINDOW_PROGRAM)});
        QVERIFY(kkuuk.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(kkuuk.readAllStandardError());
        // timeout exits with 124 when it had to stop its command; a program that gave up by itself
        // would pass on its own code.
        QVERIFY2(kkuuk.exitCode() == 124, qPrintable(errors));  // still open when stopped
        // Staying open alone would not show the order; this message proves that X was tried as
        // well.
        QVERIFY2(errors.contains(QStringLiteral("could not connect to display :kkuuk-none")),
                 qPrintable(errors));
#endif
    }
};

// Creates a QCoreApplication only, so these tests start without a display.
QTEST_GUILESS_MAIN(WindowStartTest)
#include "WindowStartTest.moc"
