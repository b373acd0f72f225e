// Shows the window on the display, presses "꾸욱" and saves a picture of the window to the
// file named by the one argument. scripts/screenshot runs it under Xvfb.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    kkuuk::Application application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    TForm1 form(kkuuk::Application::Guard);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window did not appear\n");
        return 1;
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(300);
    const QPixmap picture = form.screen()->grabWindow(form.winId());
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
