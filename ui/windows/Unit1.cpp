#include "Unit1.h"

#include <stdexcept>

#include "MemoView.h"
#include "Unit1Form.h"
#include "Unit1Ids.h"
#include "WindowText.h"
#include "banner/BuildBanner.h"
#include "banner/WindowsText.h"
#include "platform/Automation.h"

TForm1* Form1 = nullptr;

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kkuuk::kDefaultDpi;
}

// The design is at 96 dpi; other resolutions scale it.
int Scaled(int pixels) {
    return MulDiv(pixels, ScreenDpi(), kkuuk::kDefaultDpi);
}

// Gulim, 12 pixels high at 96 dpi.
HFONT DesignFont(bool underlined) {
    return CreateFontW(-Scaled(12), 0, 0, 0, FW_NORMAL, FALSE, underlined, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"굴림");
}

// Keeps the label's corner and gives it the size of its caption in its font.
void FitToCaption(HWND label, HFONT font) {
    const std::wstring caption = WindowText(label);
    const HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    RECT place{};
    GetWindowRect(label, &place);
    MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&place), 2);
    MoveWindow(label, place.left, place.top, size.cx, size.cy, FALSE);
}

}  // namespace

TForm1::TForm1(HandlerGuard guard) : guard_(guard) {
    CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_FORM1), nullptr, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    if (!handle_) {
        throw std::runtime_error("Cannot create the window: " +
                                 kkuuk::SystemMessage(GetLastError()));
    }
}

TForm1::~TForm1() {
    if (handle_) {
        DestroyWindow(handle_);
    }
    DeleteObject(formFont_);
    DeleteObject(labelFont_);
    DeleteObject(labelBrush_);
}

void TForm1::Button1Click() {
    const std::string text = kkuuk::Utf8FromWide(WindowText(Edit1));
    MemoView view(Memo1);
    kkuuk::BuildBanner(text, view, ScreenDpi());
}

void TForm1::Label1Click() {
    OpenInBrowser(KKUUK_DISTRIBUTOR_URL);
}

// Every click drives a browser of its own: shown first, then sent to the address.
void TForm1::OpenInBrowser(const std::string& url) {
    using kkuuk::automation::AutomationObject;
    AutomationObject browser = AutomationObject::Create("InternetExplorer.Application");
    browser.SetProperty("Visible", true);
    browser.CallMethod("Navigate", {url});
}

// Puts the form and its controls at their designed places in pixels; the credit, in its own
// underlined font, takes the size of its caption.
void TForm1::Place() {
    const PixelRect& form = kForm1Layout.form;
    RECT frame{0, 0, Scaled(form.width), Scaled(form.height)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE)));
    SetWindowPos(handle_, nullptr, Scaled(form.left), Scaled(form.top), frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const ControlLayout& control : kForm1Layout.controls) {
        MoveWindow(GetDlgItem(handle_, control.id), Scaled(control.rect.left),
                   Scaled(control.rect.top), Scaled(control.rect.width),
                   Scaled(control.rect.height), FALSE);
    }
    // The dialog manager makes its font in the default character set; the design asks for ANSI.
    formFont_ = DesignFont(false);
    labelFont_ = DesignFont(true);
    for (HWND control : {Edit1, Button1, Memo1}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), FALSE);
    }
    SendMessageW(Label1, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont_), FALSE);
    labelBrush_ = CreateSolidBrush(GetSysColor(COLOR_3DLIGHT));
    FitToCaption(Label1, labelFont_);
    // An edit control refuses typing past 30,000 characters by default; a banner of the
    // widest text is longer, and the box stays editable.
    SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);
}

INT_PTR TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const int control = LOWORD(wParam);
            const int event = HIWORD(wParam);
            if (control == IDC_BUTTON1 && event == BN_CLICKED) {
                guard_([this] { Button1Click(); });
            } else if (control == IDC_LABEL1 && event == STN_CLICKED) {
                guard_([this] { Label1Click(); });
            }
            return TRUE;  // Enter and Escape, IDOK and IDCANCEL, close nothing
        }
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(lParam) != Label1) {
                return FALSE;
            }
            SetTextColor(reinterpret_cast<HDC>(wParam), kLinkColour);
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_3DLIGHT));
            return reinterpret_cast<INT_PTR>(labelBrush_);
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) != Label1) {
                return FALSE;
            }
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            SetWindowLongPtrW(handle_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(handle_);
            PostQuitMessage(0);
            return TRUE;
        case WM_NCDESTROY:
            handle_ = nullptr;
            return FALSE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK TForm1::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* form = reinterpret_cast<TForm1*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        form->handle_ = window;
        form->Edit1 = GetDlgItem(window, IDC_EDIT1);
        form->Button1 = GetDlgItem(window, IDC_BUTTON1);
        form->Memo1 = GetDlgItem(window, IDC_MEMO1);
        form->Label1 = GetDlgItem(window, IDC_LABEL1);
        form->Place();
        return TRUE;
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, DWLP_USER));
    return form ? form->Handle(message, wParam, lParam) : FALSE;
}
