#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace kkuuk {

// The application object: besides running the event loop it shows every failure of an event
// handler in an error box titled with the application's name, and then carries on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Runs handler; an exception it throws ends at the error box instead of unwinding through
    // Qt, which cannot carry exceptions. Only a handler call site may use this.
    static void Guard(const std::function<void()>& handler);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows message in a critical box; while one is open, a repeated failure adds none.
    void ShowException(const QString& message);

private:
    static void ShowCurrentException();

    bool showingException_ = false;
};

}  // namespace kkuuk
