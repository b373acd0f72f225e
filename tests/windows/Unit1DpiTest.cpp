// The form laid out at the screen's resolution and its banner drawn at 96 dpi on any screen;
// run at 96, 144 and 192 dpi (LogPixels in the prefix).
#include <gtest/gtest.h>

#include "tests/windows/WindowTesting.h"

namespace kkuuk::testing {
namespace {

// Scales the sizes designed for 96 dpi and compares them with the form's. MulDiv rounds to the
// nearest pixel: at 144 dpi the width 607 becomes 910.5 and so 911, and the height 268 becomes
// 402.
void ExpectLaidOutAt(const TForm1& form, int dpi) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    EXPECT_EQ(form.Dpi(), dpi);
    RECT client{};
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, scaled(607));
    EXPECT_EQ(client.bottom, scaled(268));
    RECT memo{};
    GetWindowRect(form.Memo1, &memo);
    // The count of 2 converts the rectangle as two corner points, from the screen to the form's
    // client area.
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&memo), 2);
    EXPECT_EQ(memo.left, scaled(8));
    EXPECT_EQ(memo.top, scaled(40));
    EXPECT_EQ(memo.right - memo.left, scaled(585));
    EXPECT_EQ(memo.bottom - memo.top, scaled(201));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Edit1, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    // A negative height measures the characters rather than their cell; at 192 dpi it is -24.
    EXPECT_EQ(font.lfHeight, -scaled(12));
}

TEST(Unit1Dpi, FormFollowsTheScreenResolutionAndTheBannerDoesNot) {
    Application application;
    TForm1 form{Application::Guard};
    const int dpi = static_cast<int>(GetDpiForSystem());
    ExpectLaidOutAt(form, dpi);
    SendMessageW(form.Button1, BM_CLICK, 0, 0);
    EXPECT_EQ(Utf8Text(form.Memo1), FixtureWithCrLf("jeul.banner")) << "at " << dpi << " dpi";
}

TEST(Unit1Dpi, MovedToAScreenOfAnotherResolution) {
    Application application;
    TForm1 form{Application::Guard};
    // Picks a resolution that differs from the system's, so the message always asks for a change.
    const int dpi = GetDpiForSystem() == 192 ? 144 : 192;
    // At 192 dpi the client area must be 1214 by 536, larger than this 900 by 400, so the form may
    // take the corner from the suggestion but not the size.
    RECT suggested{300, 200, 300 + 900, 200 + 400};
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    ExpectLaidOutAt(form, dpi);
    RECT window{};
    GetWindowRect(form.Handle(), &window);
    EXPECT_EQ(window.left, 300);
    EXPECT_EQ(window.top, 200);
    SendMessageW(form.Button1, BM_CLICK, 0, 0);
    EXPECT_EQ(Utf8Text(form.Memo1), FixtureWithCrLf("jeul.banner"));
}

}  // namespace
}  // namespace kkuuk::testing
