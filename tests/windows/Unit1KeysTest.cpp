// The window under real key presses, clicks and pastes, as Wine delivers them from SendInput.
#include <gtest/gtest.h>

#include "tests/windows/WindowTesting.h"

namespace kkuuk::testing {
namespace {

using namespace std::chrono_literals;

// SendInput types into whichever window has the foreground, so no test starts until the form has
// it. Key presses only queue up; they take effect while PumpMessages runs.
class Unit1Keys : public ::testing::Test {
protected:
    void SetUp() override {
        ShowWindow(form_.Handle(), SW_SHOW);
        // The display's focus follows a moment later, later still on a busy machine.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (GetForegroundWindow() != form_.Handle() && std::chrono::steady_clock::now() < end) {
            SetForegroundWindow(form_.Handle());
            PumpMessages(form_.Handle(), 50ms);
        }
        ASSERT_EQ(GetForegroundWindow(), form_.Handle()) << "keys would go elsewhere";
    }

    // Pumps briefly so that messages caused by the focus change are handled before any key, then
    // checks that the control kept the focus.
    void Focus(HWND control) {
        SetFocus(control);
        PumpMessages(form_.Handle(), 20ms);
        ASSERT_EQ(GetFocus(), control);
    }

    // Declared before the form, so it is built first and destroyed last.
    Application application_;
    TForm1 form_{Application::Guard};
};

TEST_F(Unit1Keys, EscapeAndEnterCloseNothingWhereverTheFocusIs) {
    SendMessageW(form_.Button1, BM_CLICK, 0, 0);
    const std::string banner = FixtureWithCrLf("jeul.banner");
    for (HWND control : {form_.Edit1, form_.Button1, form_.Memo1}) {
        Focus(control);
        PressKey(VK_ESCAPE);
        PressKey(VK_RETURN);
        ASSERT_TRUE(PumpMessages(form_.Handle(), 200ms)) << "the program was told to end";
        ASSERT_TRUE(IsWindowVisible(form_.Handle()));
        // Searches for the banner instead of comparing, because Enter in Memo1, the last control
        // visited, puts a line break before it.
        EXPECT_NE(Utf8Text(form_.Memo1).find(banner), std::string::npos) << "the banner is gone";
    }
    EXPECT_EQ(Utf8Text(form_.Memo1), "\r\n" + banner) << "Enter in the banner box breaks a line";
}

TEST_F(Unit1Keys, AltF4ClosesTheWindowAndEndsWithStatusZero) {
    Focus(form_.Memo1);
    PressKey(VK_F4, {VK_MENU});
    // Starts at -1, so a 0 afterwards can only have come from WM_QUIT.
    int status = -1;
    EXPECT_FALSE(PumpMessages(form_.Handle(), 5s, &status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(IsWindow(form_.Handle()));
}

TEST_F(Unit1Keys, CloseButtonClosesTheWindowAndEndsWithStatusZero) {
    RECT frame{};
    GetWindowRect(form_.Handle(), &frame);
    POINT close{-1, -1};
    // Walks left from just inside the right edge, at half the caption's height, and asks the
    // window what lies at each point. This finds the close button wherever the frame's theme puts
    // it.
    for (POINT point{frame.right - 2, frame.top + GetSystemMetrics(SM_CYCAPTION) / 2};
         point.x > frame.left; --point.x) {
        const auto hit =
            SendMessageW(form_.Handle(), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
        if (hit == HTCLOSE) {
            close = point;
            break;
        }
    }
    ASSERT_NE(close.x, -1) << "no close button on the caption";
    ClickAt(close);
    int status = -1;
    EXPECT_FALSE(PumpMessages(form_.Handle(), 5s, &status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(IsWindow(form_.Handle()));
}

// Zero-width spaces draw nothing, so the banner of the whole paste is the banner of its last
// character, and a paste cut short draws an empty banner.
TEST_F(Unit1Keys, LongPasteIntoTheTextBoxIsKeptWhole) {
    const std::wstring text = std::wstring(39999, L'\u200B') + L"즐";
    ASSERT_TRUE(CopyToClipboard(form_.Handle(), text));
    Focus(form_.Edit1);
    // The box starts with "즐" in it. Selecting everything makes the paste replace it; otherwise
    // the length would be 40001, not 39999 + 1.
    SendMessageW(form_.Edit1, EM_SETSEL, 0, -1);
    PressKey('V', {VK_CONTROL});
    PumpMessages(form_.Handle(), 300ms);
    EXPECT_EQ(GetWindowTextLengthW(form_.Edit1), 40000);
    SendMessageW(form_.Button1, BM_CLICK, 0, 0);
    EXPECT_EQ(Utf8Text(form_.Memo1), FixtureWithCrLf("jeul.banner"));
}

}  // namespace
}  // namespace kkuuk::testing
