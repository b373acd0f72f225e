#include "WindowSystemStart.h"
#include "messages/Translation.h"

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
    bool choseX11 = false;
    std::vector<HeldMessage> held;
};

// A message handler is a plain function, so what it holds back lives here, for the start only.
Watching& State() {
    static Watching state;
    return state;
}

bool Mentions(const std::vector<HeldMessage>& held, const QString& words) {
    for (const HeldMessage& message : held) {
        if (message.text.contains(words)) {
            return true;
        }
    }
    return false;
}

bool FromCategory(const std::vector<HeldMessage>& held, const char* category) {
    for (const HeldMessage& message : held) {
        if (message.category == category) {
            return true;
        }
    }
    return false;
}

// What stood in the way of each display the environment names, from what Qt said on the way.
std::string Reason(const std::vector<HeldMessage>& held) {
    const std::string display = qgetenv("DISPLAY").toStdString();
    const std::string wayland = qgetenv("WAYLAND_DISPLAY").toStdString();
    if (display.empty() && wayland.empty()) {
        return Translate("cannot open a display: neither WAYLAND_DISPLAY nor DISPLAY is set");
    }
    std::vector<std::string> reasons;
    if (!wayland.empty()) {
        if (Mentions(held, QStringLiteral("Could not find the Qt platform plugin \"wayland\""))) {
            reasons.push_back(Translate(
                "cannot open the Wayland display \"%s\": Qt's Wayland plugin is not installed "
                "(Debian package qt6-wayland)",
                {wayland}));
        } else if (Mentions(held, QStringLiteral("wl_display"))) {
            reasons.push_back(Translate("cannot open the Wayland display \"%s\"", {wayland}));
        }
    }
    if (display.empty()) {
        reasons.push_back(Translate("DISPLAY is not set"));
    } else if (FromCategory(held, "qt.qpa.xcb")) {
        reasons.push_back(Translate("cannot open the display \"%s\"", {display}));
    }
    if (reasons.empty() || (display.empty() && reasons.size() == 1)) {
        // Neither display failed as such: Qt's own last word names the cause.
        QString lastWarning;
        for (const HeldMessage& message : held) {
            if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
                lastWarning = message.text;
            }
        }
        reasons.insert(reasons.begin(),
                       lastWarning.isEmpty()
                           ? Translate("cannot open the display")
                           : Translate("cannot open the display: %s", {lastWarning.toStdString()}));
    }
    std::string joined = reasons.front();
    for (std::size_t index = 1; index < reasons.size(); ++index) {
        joined += "; " + reasons[index];
    }
    return joined;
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
    // With an X display beside the Wayland one (XWayland), the X11 window: its border is the
    // desktop's own, which offers only what a window of fixed size can do. The choice is not
    // passed on to the programs kkuuk starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        State().choseX11 = true;
    }
    State().previous = qInstallMessageHandler(HoldBack);
    return argc;
}

void Done() {
    std::vector<HeldMessage> held;
    {
        const std::lock_guard locked(State().lock);
        qInstallMessageHandler(State().previous);
        if (State().choseX11) {
            qunsetenv("QT_QPA_PLATFORM");
        }
        held.swap(State().held);
    }
    for (const HeldMessage& message : held) {
        Replay(message);
    }
}

}  // namespace kkuuk::window_system_start
