#include "FixedSizeWindow.h"

#include <private/qobject_p.h>
#include <qpa/qplatformwindow.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates fullStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class SizeInFullStates : public QObject {
public:
    SizeInFullStates(QWidget& window, QSize fixed, QPlatformWindow& platformWindow,
                     QObject& platformObject)
        : QObject(&window),
          window_(window),
          fixed_(fixed),
          platformWindow_(platformWindow),
          platformObject_(platformObject) {
        // QWindow signals a state it is asked for before the request leaves for the compositor,
        // so the size is free by the time the compositor's answer comes.
        connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) {
                    if (fullStates & state) {
                        Free();
                    }
                });
        platformObject.installEventFilter(this);
    }

protected:
    // Qt's Wayland window applies each configure from the compositor in a queued call of its
    // own, which takes the configure's size within the maximum size and reports the state to
    // QWindow only afterwards: a full screen or maximise that the compositor starts itself would
    // be cut to the fixed size. So the size is free during that call. A configure that leaves
    // the window its fixed size has it taken back at once; one that gives another size is a
    // full state, and the size comes back once QWindow has heard that the compositor has the
    // window in the normal state again, whether or not the size changes then. Not before: a
    // maximised window that took another size would be refused.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (&platformObject_ != watched || !IsApplyingConfigure(*event)) {
            return QObject::eventFilter(watched, event);
        }
        Free();
        watched->event(event);
        if (platformWindow_.geometry().size() == fixed_) {
            Fix();
        } else {
            QTimer::singleShot(0, this, [this] {
                if (!(window_.windowHandle()->windowStates() & fullStates)) {
                    Fix();
                }
            });
        }
        return true;
    }

private:
    bool IsApplyingConfigure(const QEvent& event) const {
        const auto* call = event.type() == QEvent::MetaCall
                               ? dynamic_cast<const QMetaCallEvent*>(&event)
                               : nullptr;
        return call && call->id() >= 0 &&
               call->id() < platformObject_.metaObject()->methodCount() &&
               platformObject_.metaObject()->method(call->id()).name() == "applyConfigure";
    }

    void Free() {
        if (window_.maximumSize() == fixed_) {
            window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
    void Fix() {
        if (window_.maximumSize() != fixed_) {
            window_.setMaximumSize(fixed_);
        }
    }

    QWidget& window_;
    const QSize fixed_;
    QPlatformWindow& platformWindow_;
    QObject& platformObject_;
};

}  // namespace

void KeepFixedSizeThroughWindowStates(QWidget& window) {
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        return;
    }
    window.winId();
    // Qt's Wayland window is a QObject as well.
    QPlatformWindow* platformWindow = window.windowHandle()->handle();
    if (auto* platformObject = dynamic_cast<QObject*>(platformWindow)) {
        new SizeInFullStates(window, window.maximumSize(), *platformWindow, *platformObject);
    }
}
