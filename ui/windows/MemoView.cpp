/*
 * Writes to the edit control by replacing its whole text; appending reads the old text back first.
 */
#include "MemoView.h"

#include <string>

#include "WindowText.h"
#include "system/WindowsText.h"

void MemoBox::Empty() {
    SetWindowTextW(memo_, L"");
}

void MemoBox::Show(std::string_view text, bool replace) {
    std::wstring shown = replace ? std::wstring() : WindowText(memo_);
    shown += kkuuk::WideFromUtf8(text);
    SetWindowTextW(memo_, shown.c_str());
}
