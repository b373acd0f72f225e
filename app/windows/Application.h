#pragma once

#include <functional>
#include <string>

namespace kkuuk {

// The application object: it holds COM for the main thread from start to end, runs the
// message loop, and shows every failure of an event handler in an error box titled with the
// executable's name, and then carries on.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the message loop until the main form closes; returns the exit status.
    int Run();

    // Runs handler; an exception it throws ends at the error box instead of unwinding through
    // the system, which cannot carry exceptions. Only a handler call site may use this.
    static void Guard(const std::function<void()>& handler);

    static void ShowException(const std::string& message);

    // The executable's name without its extension.
    static std::wstring Title();

private:
    bool comInitialised_;
};

}  // namespace kkuuk
