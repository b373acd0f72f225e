/*
 * Keeps COM and the message loop for the Windows program, and turns exceptions from guarded
 * handlers into error boxes.
 */
#include "Application.h"

#include <windows.h>

#include <objbase.h>

#include <exception>
#include <filesystem>

#include "system/WindowsText.h"

namespace kkuuk {

Application::Application() : comInitialised_(SUCCEEDED(CoInitialize(nullptr))) {}

Application::~Application() {
    // Any success, S_FALSE included, must be paired with one CoUninitialize; a failed start must
    // not be.
    if (comInitialised_) {
        CoUninitialize();
    }
}

int Application::Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const HWND form = GetAncestor(message.hwnd, GA_ROOT);
        // IsDialogMessageW handles keys such as Tab; a message it has taken must not be dispatched
        // again. Thread messages have no window, so they skip it.
        if (!form || !IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // After WM_QUIT, wParam holds the status given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

void Application::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("알 수 없는 오류가 일어났습니다.");
    }
}

void Application::ShowException(const std::string& message) {
    MessageBoxW(GetActiveWindow(), WideFromUtf8(message).c_str(), Title().c_str(),
                MB_OK | MB_ICONERROR);
}

std::wstring Application::Title() {
    std::wstring program(MAX_PATH, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    program.resize(length);
    return std::filesystem::path(program).stem().wstring();
}

}  // namespace kkuuk
