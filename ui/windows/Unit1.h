#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "InputMethodSwitch.h"
#include "ui/HandlerGuard.h"

// The main window: a text box, the button "꾸욱" that turns its text into a banner in the
// banner box, and the distributor's credit link. Created from the dialog resource IDD_FORM1.
class TForm1 {
public:
    explicit TForm1(HandlerGuard guard);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }

    HWND Edit1 = nullptr;
    HWND Button1 = nullptr;
    HWND Memo1 = nullptr;
    HWND Label1 = nullptr;

    void Button1Click();
    void Label1Click();

    // The resolution the form is laid out at, in dots per inch.
    int Dpi() const { return dpi_; }

private:
    void OpenInBrowser(const std::string& url);

    void Prepare();
    void Place(int dpi, POINT corner);
    void SetIcons(int dpi);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HandlerGuard guard_;
    HWND handle_ = nullptr;
    HFONT formFont_ = nullptr;
    HFONT labelFont_ = nullptr;
    HBRUSH labelBrush_ = nullptr;
    int dpi_ = 96;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::unique_ptr<KeyboardLayouts> layouts_ = SystemKeyboardLayouts();
    InputMethodSwitch inputMethod_{*layouts_};
};
