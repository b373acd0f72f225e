#include "WindowSystemStart.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kkuuk::window_system_start {
namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's categories are static strings
    QString text;
};

struct Watching {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// A message handler is a plain function, so what it holds back lives here, for the start only.
Watching& State() {
    static Watching state;
    return state;
}

const std::vector<HeldMessage>& Held() {
    return State().held;
}

std::string Reason() {
    const QByteArray display = qgetenv("DISPLAY");
    for (const HeldMessage& message : Held()) {
        if (message.category && std::strcmp(message.category, "qt.qpa.xcb") == 0) {
            if (display.isEmpty()) {
                return "cannot open a display: DISPLAY is not set";
            }
            return "cannot open the display \"" + display.toStdString() + "\"";
        }
    }
    for (auto message = Held().rbegin(); message != Held().rend(); ++message) {
        if (message->type != QtDebugMsg && message->type != QtInfoMsg) {
            return "cannot open the display: " + message->text.toStdString();
        }
    }
    return "cannot open the display";
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt's text here is the advice to reinstall; the window system's own reason came first.
        const std::string line = "kkuuk: " + Reason() + "\n";
        std::fputs(line.c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
    State().held.push_back({type, context.category, text});
}

void Replay(const HeldMessage& message) {
    const QMessageLogger logger(nullptr, 0, nullptr, message.category);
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
    State().previous = qInstallMessageHandler(HoldBack);
    return argc;
}

void Done() {
    qInstallMessageHandler(State().previous);
    for (const HeldMessage& message : Held()) {
        Replay(message);
    }
    State().held.clear();
}

}  // namespace kkuuk::window_system_start
