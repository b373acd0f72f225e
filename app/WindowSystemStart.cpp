#include "WindowSystemStart.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace kkuuk::window_system_start {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct Watching {
    std::mutex lock;  // an input method's bus thread may log during the start too
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// A message handler is a plain function, so what it holds back lives here, for the start only.
Watching& State() {
    static Watching state;
    return state;
}

std::string Reason(const std::vector<HeldMessage>& held) {
    const QByteArray display = qgetenv("DISPLAY");
    QString lastWarning;
    for (const HeldMessage& message : held) {
        if (message.category == "qt.qpa.xcb") {
            if (display.isEmpty()) {
                return "cannot open a display: DISPLAY is not set";
            }
            return "cannot open the display \"" + display.toStdString() + "\"";
        }
        if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
            lastWarning = message.text;
        }
    }
    if (lastWarning.isEmpty()) {
        return "cannot open the display";
    }
    return "cannot open the display: " + lastWarning.toStdString();
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard locked(State().lock);
    if (type == QtFatalMsg) {
        // Qt's text here is the advice to reinstall; the window system's own reason came first.
        // Qt is half set up, so nothing more of it may run: no exit handlers either.
        const std::string line = "kkuuk: " + Reason(State().held) + "\n";
        std::fputs(line.c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
    State().held.push_back({type, QByteArray(context.category), text});
}

void Replay(const HeldMessage& message) {
    const QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
    const QByteArray text = message.text.toLocal8Bit();
    switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        default:
            logger.critical("%s", text.constData());
            break;
    }
}

}  // namespace

int& Watch(int& argc) {
    const std::lock_guard locked(State().lock);
    State().previous = qInstallMessageHandler(HoldBack);
    return argc;
}

void Done() {
    std::vector<HeldMessage> held;
    {
        const std::lock_guard locked(State().lock);
        qInstallMessageHandler(State().previous);
        held.swap(State().held);
    }
    for (const HeldMessage& message : held) {
        Replay(message);
    }
}

}  // namespace kkuuk::window_system_start
