/*
 * Drives the form with window messages and checks its layout, look, banner, focus and handling of
 * failures. The fixture shows a new form for each test, and since SendMessageW returns after the
 * message has been handled, the outcome can be read straight after a click. A message box would
 * hold up the main thread, so BoxWatcher closes it from a second one. Expected banners come from
 * fixture files, or from BuildBanner writing to a MemoryView when the text is generated.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "banner/internal/BuildBanner.h"
#include "tests/support/MemoryView.h"
#include "tests/windows/WindowTesting.h"
#include "ui/windows/MemoView.h"

namespace kkuuk::testing {
namespace {

// GetWindowRect answers in screen coordinates; mapping both corners into the parent makes the
// result independent of where the form stands.
RECT PlaceIn(HWND control, HWND parent) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
}

int CountBrowserWindows() {
    int count = 0;
    // A lambda can serve as the callback only if it captures nothing, so the counter travels
    // through the LPARAM. Returning TRUE keeps the enumeration going to the last window.
    EnumWindows(
        [](HWND window, LPARAM counter) -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            *reinterpret_cast<int*>(counter) +=
                std::wstring(name) == L"IEFrame" && IsWindowVisible(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Reads a window's text without sending it a message, which would wait for its thread.
std::wstring TextFromAnotherThread(HWND window) {
    wchar_t text[512] = {};
    InternalGetWindowText(window, text, 512);
    return text;
}

// Closes every message box the main thread opens, keeping the title and text of the last.
class BoxWatcher {
public:
    // Must be constructed on the thread whose boxes are to be closed, as that thread's id is the
    // one recorded.
    BoxWatcher() : thread_(GetCurrentThreadId()), watcher_([this] { Watch(); }) {}
    ~BoxWatcher() {
        // The flag is set before the join, or Watch would never leave its loop. The wait is then
        // about one 20 ms pause at most.
        stop_ = true;
        watcher_.join();
    }

    int seen = 0;
    std::wstring title;
    std::wstring text;

private:
    void Watch() {
        while (!stop_) {
            EnumThreadWindows(thread_, &BoxWatcher::Close, reinterpret_cast<LPARAM>(this));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    static BOOL CALLBACK Close(HWND window, LPARAM self) {
        // A message box is a dialog with its text in the control 0xFFFF; the form is a dialog too.
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) ||
            !GetDlgItem(window, 0xFFFF)) {
            return TRUE;
        }
        auto* watcher = reinterpret_cast<BoxWatcher*>(self);
        // A box stays listed until the main thread handles the click on OK. Remembering its handle
        // keeps the next rounds from counting it again.
        if (window == watcher->closing_) {
            return TRUE;
        }
        watcher->closing_ = window;
        watcher->title = TextFromAnotherThread(window);
        watcher->text = TextFromAnotherThread(GetDlgItem(window, 0xFFFF));
        ++watcher->seen;
        // The command is posted, not sent, so the watcher does not wait for the main thread.
        // Title, text and count are filled in before it, so they are ready when the box closes.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return TRUE;
    }

    DWORD thread_;
    HWND closing_ = nullptr;
    // Atomic because the main thread sets it while the watcher reads it.
    std::atomic<bool> stop_ = false;
    // Declared last, so the thread starts after the fields it uses are initialised.
    std::thread watcher_;
};

class Unit1 : public ::testing::Test {
protected:
    void SetUp() override {
        ShowWindow(form_.Handle(), SW_SHOW);
        // Keyboard focus belongs to the active window, which matters to the test that moves it
        // with Tab.
        SetForegroundWindow(form_.Handle());
    }

    void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

    // Declared before the form, so it is constructed first and destroyed last.
    Application application_;
    TForm1 form_{Application::Guard};
};

// The numbers are the unscaled design, so they hold on a screen of 96 dpi.
TEST_F(Unit1, FormHasItsDesignedPlacesAndSizes) {
    RECT window{};
    RECT client{};
    GetWindowRect(form_.Handle(), &window);
    GetClientRect(form_.Handle(), &client);
    EXPECT_EQ(window.left, 192);
    EXPECT_EQ(window.top, 107);
    EXPECT_EQ(client.right, 607);
    EXPECT_EQ(client.bottom, 268);

    struct Place {
        const char* control;
        HWND window;
        RECT rect;
    };
    // The right and bottom edges lie just outside the control: Edit1 is 177 - 8 = 169 pixels wide
    // and 20 high.
    for (const Place& place : {Place{"Edit1", form_.Edit1, {8, 8, 177, 28}},
                               Place{"Button1", form_.Button1, {184, 8, 249, 33}},
                               Place{"Memo1", form_.Memo1, {8, 40, 593, 241}}}) {
        const RECT rect = PlaceIn(place.window, form_.Handle());
        EXPECT_EQ(rect.left, place.rect.left) << place.control;
        EXPECT_EQ(rect.top, place.rect.top) << place.control;
        EXPECT_EQ(rect.right, place.rect.right) << place.control;
        EXPECT_EQ(rect.bottom, place.rect.bottom) << place.control;
    }
    // The credit sizes itself to its caption from its designed corner.
    const RECT label = PlaceIn(form_.Label1, form_.Handle());
    EXPECT_EQ(label.left, 424);
    EXPECT_EQ(label.top, 248);
    EXPECT_EQ(label.bottom - label.top, 12);
    // The width depends on the caption as the font draws it, so it is held between limits: over
    // 100 pixels, and not past the form's edge.
    EXPECT_GT(label.right, 424 + 100);
    EXPECT_LE(label.right, client.right);
}

TEST_F(Unit1, FormHasItsCaptionsStylesAndFonts) {
    EXPECT_EQ(Utf8Text(form_.Handle()), "폼1");
    EXPECT_EQ(Utf8Text(form_.Edit1), "즐");
    EXPECT_EQ(Utf8Text(form_.Button1), "꾸욱");
    EXPECT_EQ(Utf8Text(form_.Memo1), "");
    EXPECT_EQ(Utf8Text(form_.Label1), "배포 : " KKUUK_DISTRIBUTOR_HOST " (Kalmuth)");

    const auto style = [](HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); };
    EXPECT_FALSE(style(form_.Handle()) & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX))
        << "a dialog border cannot be resized";
    // BS_PUSHBUTTON is zero, so the type bits are masked out and compared; testing it with & alone
    // could never succeed.
    EXPECT_EQ(style(form_.Button1) & BS_TYPEMASK, BS_PUSHBUTTON) << "not the default button";
    constexpr LONG_PTR kMemo = ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL;
    // Comparing with the whole mask demands all four bits, where a plain test would be content
    // with one.
    EXPECT_EQ(style(form_.Memo1) & kMemo, kMemo) << "both scroll bars, no wrapping";
    // Without SS_NOTIFY a static control does not report clicks to its parent.
    EXPECT_TRUE(style(form_.Label1) & SS_NOTIFY);

    for (HWND control : {form_.Edit1, form_.Button1, form_.Memo1, form_.Label1}) {
        const LOGFONTW font = FontOf(control);
        EXPECT_EQ(Utf8FromWide(font.lfFaceName), "굴림");
        EXPECT_EQ(font.lfHeight, -12);
        EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
        // One comparison covers both cases: the credit must be underlined and the other controls
        // must not be.
        EXPECT_EQ(font.lfUnderline != 0, control == form_.Label1);
    }
}

TEST_F(Unit1, CreditIsBlueOnTheLightShadeUnderAHand) {
    // The form sets its colours on whatever device context the message carries, so one in memory
    // lets them be read back without painting.
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = SendMessageW(form_.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(form_.Label1));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_3DLIGHT));
    DeleteDC(dc);

    // The low word says the pointer is over a client area and the high word names the mouse
    // message behind the request.
    SendMessageW(form_.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form_.Label1),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(Unit1, ButtonShowsTheBannerOfTheTextAndAnEmptyTextKeepsIt) {
    const std::string jeul = FixtureWithCrLf("jeul.banner");
    Click(form_.Button1);
    EXPECT_EQ(Utf8Text(form_.Memo1), jeul);

    SetWindowTextW(form_.Edit1, L"");
    Click(form_.Button1);
    EXPECT_EQ(Utf8Text(form_.Memo1), jeul);

    SetWindowTextW(form_.Edit1, L"즐 즐");
    Click(form_.Button1);
    EXPECT_EQ(Utf8Text(form_.Memo1), FixtureWithCrLf("jeul-space-jeul.banner"))
        << "a new banner replaces the old";
}

TEST_F(Unit1, BannerOfTheWidestTextIsShownWholeAndStaysEditable) {
    std::wstring text;
    for (int i = 0; i < 300; ++i) {
        text += L"즐";
    }
    SetWindowTextW(form_.Edit1, text.c_str());
    Click(form_.Button1);
    // The same text is built into memory, and each line gets the CR LF that the box should hold.
    MemoryView view;
    BuildBanner(Utf8FromWide(text), view);
    std::string expected;
    for (const std::string& line : view.Lines()) {
        expected += line + "\r\n";
    }
    // A sign takes three bytes in UTF-8, so the division turns bytes into roughly the number of
    // characters, the unit in which an edit control counts its limit.
    ASSERT_GT(expected.size() / 3, 30000u) << "more than an edit control takes typed by default";
    EXPECT_EQ(Utf8Text(form_.Memo1), expected);

    const int end = GetWindowTextLengthW(form_.Memo1);
    // Equal start and end leave an empty selection behind the last character, so the replacement
    // adds to the text and removes nothing.
    SendMessageW(form_.Memo1, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(form_.Memo1, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"즐"));
    EXPECT_EQ(Utf8Text(form_.Memo1), expected + "즐");
}

TEST_F(Unit1, BannerBoxKeepsTheLinesAppendedBeforeAFailure) {
    // Fills the box first, so the comparison also shows that Clear took the old banner away.
    Click(form_.Button1);
    try {
        MemoView view(form_.Memo1);
        view.Clear();
        view.AppendLine("■□");
        throw std::runtime_error("the drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Utf8Text(form_.Memo1), "■□\r\n");
}

TEST_F(Unit1, TabMovesTheFocusThroughEditButtonAndMemo) {
    SetFocus(form_.Edit1);
    for (HWND next : {form_.Button1, form_.Memo1, form_.Edit1}) {
        // The key message is made by hand and given straight to IsDialogMessageW, which moves the
        // focus itself, so nothing passes through the keyboard or the message queue.
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        EXPECT_TRUE(IsDialogMessageW(form_.Handle(), &tab));
        EXPECT_EQ(GetFocus(), next);
    }
}

TEST_F(Unit1, FailureIsShownInABoxTitledWithTheProgramAndTheWindowGoesOn) {
    {
        // The watcher must be running before Guard opens the box, which blocks this thread until
        // it is closed. The inner block ends the watcher before the form is used again.
        BoxWatcher boxes;
        Application::Guard([] { throw std::runtime_error("이 글꼴을 읽을 수 없습니다"); });
        EXPECT_EQ(boxes.seen, 1);
        EXPECT_EQ(boxes.title, L"kkuuk_window_tests");
        EXPECT_EQ(Utf8FromWide(boxes.text), "이 글꼴을 읽을 수 없습니다");
    }
    Click(form_.Button1);
    EXPECT_EQ(Utf8Text(form_.Memo1), FixtureWithCrLf("jeul.banner"));
}

TEST_F(Unit1, EachClickOnTheCreditOpensABrowser) {
    // Counted beforehand, so browser windows that are already open do not affect the result.
    const int before = CountBrowserWindows();
    // If a click fails, its box is closed and its text reported, where otherwise the test would
    // hang.
    BoxWatcher boxes;
    for (int click = 0; click < 2; ++click) {
        SendMessageW(form_.Label1, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(form_.Label1, WM_LBUTTONUP, 0, 0);
    }
    EXPECT_EQ(boxes.seen, 0) << Utf8FromWide(boxes.text);
    EXPECT_EQ(CountBrowserWindows(), before + 2);
}

}  // namespace
}  // namespace kkuuk::testing
