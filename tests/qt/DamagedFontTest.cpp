// The window with a damaged Galmuri11.ttf beside it: a click on "꾸욱" shows the font's error in
// the error box and leaves the banner box as it was. The program finds its font beside itself,
// so the test copies itself into a layout of its own with a damaged font and runs there, on a
// screen of 120 dpi, with a character beyond the built-in strike, whose glyph comes from the
// font file: once with the font cut short, once with its glyph widths zeroed, which only the
// font's digest shows, and once with a named pipe in its place, which the window refuses
// without waiting on it, at its start as at the click; and once more cut short under a Korean
// locale, where the error and the box's button are Korean.
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "app/Application.h"
#include "messages/Translation.h"
#include "ui/ComposingLineEdit.h"
#include "ui/Unit1.h"

extern char** environ;

namespace {

constexpr const char* kInLayout = "KKUUK_DAMAGED_FONT_LAYOUT";
constexpr const char* kKorean = "KKUUK_DAMAGED_FONT_IN_KOREAN";
constexpr qint64 kCut = 5'000'000;  // the font opens, and then every glyph would be blank

QByteArray CutFont(const QByteArray& font) {
    return font.left(kCut);
}

quint32 BigEndian(const QByteArray& bytes, qsizetype offset, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    }
    return value;
}

QByteArray WithoutGlyphWidths(const QByteArray& intact) {
    QByteArray font = intact;
    for (quint32 i = 0; i < BigEndian(font, 4, 2); ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (font.mid(entry, 4) == "hmtx") {
            const quint32 length = BigEndian(font, entry + 12, 4);
            font.replace(BigEndian(font, entry + 8, 4), length, QByteArray(length, '\0'));
        }
    }
    return font;
}

QString FontInLayout() {
    return QCoreApplication::applicationDirPath() + "/../share/kkuuk/fonts/Galmuri11.ttf";
}

}  // namespace

class DamagedFontTest : public QObject {
    Q_OBJECT

private slots:
    void clickShowsTheFontErrorAndKeepsTheBanner() {
        TForm1 form(kkuuk::Application::Guard);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(qRound(form.screen()->logicalDotsPerInchY()), 120);
        form.Memo1->setPlainText(QStringLiteral("earlier"));
        form.Edit1->setText(QStringLiteral("佈"));

        QString title;
        QString text;
        QString button;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                button = box->button(QMessageBox::Ok)->text();
                box->done(QMessageBox::Ok);
            }
        });
        poll.start(10);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        poll.stop();

        QCOMPARE(title, QCoreApplication::applicationName());
        const QString font = QFileInfo(FontInLayout()).canonicalFilePath();
        if (qEnvironmentVariableIsEmpty(kKorean)) {
            QVERIFY2(text.startsWith("Cannot load font '" + font + "': "), qPrintable(text));
            QCOMPARE(button, QStringLiteral("OK"));
        } else {
            QVERIFY2(text.startsWith("'" + font + "' 글꼴을 불러올 수 없습니다: "),
                     qPrintable(text));
            QCOMPARE(button, QStringLiteral("확인"));
        }
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("earlier"));
    }
};

namespace {

// Copies this program into bin/ of a new layout, with the font damaged by damage in share/, and
// runs the copy there; a null damage places a named pipe where the font goes.
int RunInLayout(char** argv, QByteArray (*damage)(const QByteArray&), bool korean = false) {
    QTemporaryDir layout;
    const QString program = layout.filePath("bin/kkuuk_damaged_font_tests");
    const QString fonts = layout.filePath("share/kkuuk/fonts");
    QFile font(QStringLiteral(KKUUK_TEST_FONT_DIR "/Galmuri11.ttf"));
    QFile damaged(fonts + "/Galmuri11.ttf");
    if (!layout.isValid() || !QDir().mkpath(layout.filePath("bin")) || !QDir().mkpath(fonts) ||
        !QFile::copy(QStringLiteral("/proc/self/exe"), program) ||
        (damage ? !font.open(QIODevice::ReadOnly) || !damaged.open(QIODevice::WriteOnly) ||
                      damaged.write(damage(font.readAll())) < 0 || !damaged.flush()
                : mkfifo(QFile::encodeName(damaged.fileName()).constData(), 0600) != 0)) {
        qCritical("cannot lay out the damaged font in %s", qPrintable(layout.path()));
        return 1;
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    if (korean && !QFile::link(QStringLiteral(KKUUK_LOCALE_DIR), layout.filePath("share/locale"))) {
        qCritical("cannot link the catalogues into %s", qPrintable(layout.path()));
        return 1;
    }
    // The offscreen platform's one screen, at 120 dpi.
    QFile screens(layout.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1280,
                          "height": 1024, "logicalDpi": 120}]})") < 0 ||
        !screens.flush()) {
        qCritical("cannot write %s", qPrintable(screens.fileName()));
        return 1;
    }
    qputenv(kInLayout, "1");
    if (korean) {
        qputenv(kKorean, "1");
        qputenv("LC_ALL", "ko_KR.UTF-8");
        qputenv("LOCPATH", KKUUK_TEST_LOCALES);
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");  // so that the window sees the screen's 120 dpi
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    const QByteArray path = program.toLocal8Bit();
    argv[0] = const_cast<char*>(path.constData());
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, path.constData(), nullptr, nullptr, argv, environ) != 0 ||
        waitpid(child, &status, 0) != child) {
        qCritical("cannot run %s", path.constData());
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty(kInLayout)) {
        using Damage = QByteArray (*)(const QByteArray&);
        for (const Damage damage : {Damage{CutFont}, Damage{WithoutGlyphWidths}, Damage{}}) {
            if (const int status = RunInLayout(argv, damage); status != 0) {
                return status;
            }
        }
        return RunInLayout(argv, CutFont, true);
    }
    kkuuk::UseUserLanguage();
    kkuuk::Application application(argc, argv);
    DamagedFontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DamagedFontTest.moc"
