#include "FixedSizeWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates fullStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class SizeInFullStates : public QObject {
public:
    SizeInFullStates(QWidget& window, QSize fixed)
        : QObject(&window), window_(window), fixed_(fixed) {
        // QWindow signals a state it is asked for before the request leaves for the compositor,
        // so the size is free by the time the compositor's answer comes.
        connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) {
                    if (fullStates & state) {
                        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                    }
                });
        window.installEventFilter(this);
    }

protected:
    // Taking the fixed size while the compositor still holds the window maximised would be
    // refused as well: the size returns with the first resize after the normal state is back.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize &&
            !(window_.windowHandle()->windowStates() & fullStates) &&
            window_.maximumSize() != fixed_) {
            window_.setMaximumSize(fixed_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    const QSize fixed_;
};

}  // namespace

void KeepFixedSizeThroughWindowStates(QWidget& window) {
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        return;
    }
    window.winId();
    new SizeInFullStates(window, window.maximumSize());
}
