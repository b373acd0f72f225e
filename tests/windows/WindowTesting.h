#pragma once

#include <windows.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/windows/Application.h"
#include "system/WindowsText.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/WindowText.h"

namespace kkuuk::testing {

inline std::string Utf8Text(HWND window) {
    return Utf8FromWide(WindowText(window));
}

// The banner as the box holds it: every line ended by CR LF.
inline std::string FixtureWithCrLf(const std::string& name) {
    std::ifstream file(std::string(KKUUK_FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::string text;
    for (std::string line; std::getline(file, line);) {
        text += line + "\r\n";
    }
    return text;
}

// Runs the form's message loop for a while, as Application::Run does; false once WM_QUIT came,
// with its exit status in status.
inline bool PumpMessages(HWND form, std::chrono::milliseconds duration, int* status = nullptr) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                if (status) {
                    *status = static_cast<int>(message.wParam);
                }
                return false;
            }
            if (!IsWindow(form) || !IsDialogMessageW(form, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A key pressed and let go on the keyboard, with modifiers held down around it.
inline void PressKey(WORD key, std::initializer_list<WORD> modifiers = {}) {
    std::vector<INPUT> inputs;
    const auto add = [&](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    for (WORD modifier : modifiers) {
        add(modifier, false);
    }
    add(key, false);
    add(key, true);
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        add(*modifier, true);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A click of the left mouse button at a point on the screen.
inline void ClickAt(POINT point) {
    const auto absolute = [](LONG value, int metric) {
        return static_cast<LONG>((value * 65535 + GetSystemMetrics(metric) / 2) /
                                 (GetSystemMetrics(metric) - 1));
    };
    INPUT inputs[3]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = absolute(point.x, SM_CXSCREEN);
        input.mi.dy = absolute(point.y, SM_CYSCREEN);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

// Puts text on the clipboard, as another program's copy would.
inline bool CopyToClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) {
        return false;
    }
    EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return placed;
}

}  // namespace kkuuk::testing
