#include <QFile>
#include <QProcess>
#include <QtTest>

#include "ui/ScreenFit.h"

// How the window finds its place, and what kkuuk does when there is no display to open.
class WindowStartTest : public QObject {
    Q_OBJECT

private slots:
    void fitsWithinTheArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 640, 400);
        QTest::newRow("fits: stays") << QRect(192, 107, 400, 268) << screen << QPoint(192, 107);
        QTest::newRow("fits exactly: stays") << QRect(40, 0, 600, 400) << screen << QPoint(40, 0);
        QTest::newRow("past the right: moved left just enough")
            << QRect(192, 107, 611, 272) << screen << QPoint(29, 107);
        QTest::newRow("past the bottom: moved up just enough")
            << QRect(10, 300, 100, 200) << screen << QPoint(10, 200);
        QTest::newRow("left of a second screen: moved right")
            << QRect(1200, 50, 300, 200) << QRect(1280, 0, 1024, 768) << QPoint(1280, 50);
        QTest::newRow("above a panel's edge: moved down")
            << QRect(10, 0, 300, 200) << QRect(0, 32, 640, 368) << QPoint(10, 32);
        QTest::newRow("larger than the area: top left corner inside")
            << QRect(100, 100, 800, 500) << screen << QPoint(0, 0);
    }
    void fitsWithinTheArea() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(FitWithin(frame, area), place);
    }

    void withoutADisplaySaysSoAndExits_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("message");
        QString absent = QStringLiteral(":99");
        for (int number = 100; QFile::exists("/tmp/.X11-unix/X" + absent.mid(1)); ++number) {
            absent = QStringLiteral(":%1").arg(number);
        }
        QTest::newRow("display not there")
            << absent << QStringLiteral("kkuuk: cannot open the display \"%1\"\n").arg(absent);
        const QString notSet = QStringLiteral("kkuuk: cannot open a display: DISPLAY is not set\n");
        QTest::newRow("DISPLAY empty") << QStringLiteral("") << notSet;
        QTest::newRow("DISPLAY unset") << QString() << notSet;
    }
    void withoutADisplaySaysSoAndExits() {
        QFETCH(QString, display);
        QFETCH(QString, message);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (!display.isNull()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        QProcess kkuuk;
        kkuuk.setProcessEnvironment(environment);
        kkuuk.start(QStringLiteral(KKUUK_WINDOW_PROGRAM), {});
        QVERIFY(kkuuk.waitForFinished(30000));
        QCOMPARE(kkuuk.exitStatus(), QProcess::NormalExit);  // no abort, so no core
        QCOMPARE(kkuuk.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(kkuuk.readAllStandardError()), message);
    }
};

QTEST_GUILESS_MAIN(WindowStartTest)
#include "WindowStartTest.moc"
