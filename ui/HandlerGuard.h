#pragma once

#include <functional>

// How the form runs its event handlers, in the Qt window and the Win32 dialog alike: the
// application object's Guard, which shows an exception a handler throws in the error box
// instead of letting it unwind through the window system, which cannot carry one.
using HandlerGuard = void (*)(const std::function<void()>& handler);
