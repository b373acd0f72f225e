// kkuuk-banner's standard input on a real console, with typed keys written into its input.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "cli/StandardInput.h"

namespace kkuuk {
namespace {

// Each character becomes two records, key down then key up, so "즐\r" puts four records into the
// input buffer in one write. A failed ASSERT here ends only this helper, not the test that called
// it.
void Type(HANDLE console, std::wstring_view keys) {
    std::vector<INPUT_RECORD> records;
    for (const wchar_t key : keys) {
        for (const BOOL down : {TRUE, FALSE}) {
            INPUT_RECORD record{};
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent.bKeyDown = down;
            record.Event.KeyEvent.wRepeatCount = 1;
            record.Event.KeyEvent.uChar.UnicodeChar = key;
            // Only Enter gets a virtual key code; other keys are told by their character alone.
            // 0x1A is the character of Ctrl+Z, so it comes with the Ctrl state set.
            record.Event.KeyEvent.wVirtualKeyCode = key == L'\r' ? VK_RETURN : 0;
            record.Event.KeyEvent.dwControlKeyState = key == 0x1A ? LEFT_CTRL_PRESSED : 0;
            records.push_back(record);
        }
    }
    DWORD written = 0;
    ASSERT_TRUE(
        WriteConsoleInputW(console, records.data(), static_cast<DWORD>(records.size()), &written));
}

class ConsoleInput : public ::testing::Test {
protected:
    void SetUp() override {
        // A process has at most one console and AllocConsole fails while one is attached, so the
        // inherited one goes first.
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        console_ =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(console_, INVALID_HANDLE_VALUE);
        SetStdHandle(STD_INPUT_HANDLE, console_);
    }
    void TearDown() override {
        CloseHandle(console_);
        FreeConsole();
    }

    std::string ReadAll(ByteSource& in) {
        std::string text;
        char buffer[64];
        // A count of 0 is the end of input. A chunk may split a UTF-8 character, which does no
        // harm as the bytes are joined before they are compared.
        for (std::size_t count; (count = in.Read(buffer, sizeof buffer)) > 0;) {
            text.append(buffer, count);
        }
        return text;
    }

    HANDLE console_ = INVALID_HANDLE_VALUE;
};

TEST_F(ConsoleInput, TypedLinesComeAsUtf8AndCtrlZAtALineStartEndsThem) {
    // The second line has 0x1A after 꾸욱 and keeps it; the third starts with 0x1A and ends the
    // input, so "after" is not expected.
    Type(console_, L"즐\r꾸욱\x1A\r\x1A\rafter\r");
    const std::unique_ptr<ByteSource> in = OpenStandardInput();
    EXPECT_FALSE(in->TypingHint().empty()) << "a person typing is told what to do";
    EXPECT_EQ(ReadAll(*in), "즐\r\n꾸욱\x1A\r\n") << "Ctrl+Z inside a line is a character";
}

}  // namespace
}  // namespace kkuuk
