#include "Unit1.h"

#include <commctrl.h>

#include <stdexcept>

#include "MemoView.h"
#include "Unit1Form.h"
#include "Unit1Ids.h"
#include "WindowText.h"
#include "banner/Banner.h"
#include "messages/Translation.h"
#include "platform/Automation.h"
#include "system/WindowsText.h"

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);
// Posted when a text box loses the focus, to look where the focus went once it is there.
constexpr UINT kTextBoxLeft = WM_APP;

// The design is at 96 dpi; other resolutions scale it.
int Scaled(int pixels, int dpi) {
    return MulDiv(pixels, dpi, kkuuk::kDefaultDpi);
}

// Gulim, 12 pixels high at 96 dpi.
HFONT DesignFont(bool underlined, int dpi) {
    return CreateFontW(-Scaled(12, dpi), 0, 0, 0, FW_NORMAL, FALSE, underlined, FALSE, ANSI_CHARSET,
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

// A multi-line edit control in a dialog turns Escape into WM_CLOSE to the dialog, which would
// end the program and its banner; here Escape does nothing.
LRESULT CALLBACK IgnoreEscape(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_ESCAPE) {
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

TForm1::TForm1(HandlerGuard guard) : guard_(guard) {
    CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_FORM1), nullptr, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    if (!handle_) {
        throw std::runtime_error(kkuuk::Translate("Cannot create the window: %s",
                                                  {kkuuk::SystemMessage(GetLastError())}));
    }
}

TForm1::~TForm1() {
    if (handle_) {
        DestroyWindow(handle_);
    }
    DeleteObject(formFont_);
    DeleteObject(labelFont_);
    DeleteObject(labelBrush_);
    for (HICON icon : {bigIcon_, smallIcon_}) {
        if (icon) {
            DestroyIcon(icon);
        }
    }
}

void TForm1::Button1Click() {
    const std::string text = kkuuk::Utf8FromWide(WindowText(Edit1));
    MemoView view(Memo1);
    // Drawn at the designed 96 dpi whatever the screen's resolution, as kkuuk-banner draws it:
    // a larger font would lose the rows below the 13th.
    kkuuk::BuildBanner(text, view);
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

// Puts the form and its controls at their designed places and sizes at the window's resolution,
// the form's corner at corner (in pixels of the screen); the credit, in its own underlined font,
// takes the size of its caption.
void TForm1::Place(int dpi, POINT corner) {
    dpi_ = dpi;
    const PixelRect& form = kForm1Layout.form;
    RECT frame{0, 0, Scaled(form.width, dpi), Scaled(form.height, dpi)};
    // The frame is drawn at the window's own resolution, which the system has already changed
    // when it tells of a move to another screen.
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE)),
                             GetDpiForWindow(handle_));
    SetWindowPos(handle_, nullptr, corner.x, corner.y, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const ControlLayout& control : kForm1Layout.controls) {
        MoveWindow(GetDlgItem(handle_, control.id), Scaled(control.rect.left, dpi),
                   Scaled(control.rect.top, dpi), Scaled(control.rect.width, dpi),
                   Scaled(control.rect.height, dpi), TRUE);
    }
    // The dialog manager makes its font in the default character set; the design asks for ANSI.
    const HFONT oldForm = formFont_;
    const HFONT oldLabel = labelFont_;
    formFont_ = DesignFont(false, dpi);
    labelFont_ = DesignFont(true, dpi);
    for (HWND control : {Edit1, Button1, Memo1}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), TRUE);
    }
    SendMessageW(Label1, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont_), TRUE);
    DeleteObject(oldForm);
    DeleteObject(oldLabel);
    FitToCaption(Label1, labelFont_);
    SetIcons(dpi);
}

// The application's icon, drawn for the title bar (small) and the task bar and Alt+Tab (big) at
// the window's resolution.
void TForm1::SetIcons(int dpi) {
    const auto load = [dpi](int metric) {
        const int size = GetSystemMetricsForDpi(metric, static_cast<UINT>(dpi));
        return static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
    };
    const HICON big = load(SM_CXICON);
    const HICON small = load(SM_CXSMICON);
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    for (HICON old : {bigIcon_, smallIcon_}) {
        if (old) {
            DestroyIcon(old);
        }
    }
    bigIcon_ = big;
    smallIcon_ = small;
}

void TForm1::Prepare() {
    const int dpi = static_cast<int>(GetDpiForWindow(handle_));
    const PixelRect& form = kForm1Layout.form;
    Place(dpi, {Scaled(form.left, dpi), Scaled(form.top, dpi)});
    labelBrush_ = CreateSolidBrush(GetSysColor(COLOR_3DLIGHT));
    // An edit control takes no more than 30,000 characters, typed or pasted, by default; a
    // text may be of any length, and a banner of a wide one is longer still.
    for (HWND box : {Edit1, Memo1}) {
        SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    }
    SetWindowSubclass(Memo1, IgnoreEscape, 0, 0);
}

INT_PTR TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const int control = LOWORD(wParam);
            const int event = HIWORD(wParam);
            if (event == EN_SETFOCUS && (control == IDC_EDIT1 || control == IDC_MEMO1)) {
                inputMethod_.EnterTextBox(control == IDC_EDIT1 ? kEdit1ImeName : kMemo1ImeName);
            } else if (event == EN_KILLFOCUS && (control == IDC_EDIT1 || control == IDC_MEMO1)) {
                PostMessageW(handle_, kTextBoxLeft, 0, 0);
            } else if (control == IDC_BUTTON1 && event == BN_CLICKED) {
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
        case kTextBoxLeft:
            if (GetFocus() != Edit1 && GetFocus() != Memo1) {
                inputMethod_.LeaveTextBoxes();
            }
            return TRUE;
        case WM_DPICHANGED: {
            // Moved to a screen of another resolution: the system suggests where the form goes.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            Place(HIWORD(wParam), {suggested->left, suggested->top});
            return TRUE;
        }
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
        form->Prepare();
        return TRUE;
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, DWLP_USER));
    return form ? form->Handle(message, wParam, lParam) : FALSE;
}
