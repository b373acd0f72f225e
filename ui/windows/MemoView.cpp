#include "MemoView.h"

#include "WindowsText.h"

namespace {

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

MemoView::~MemoView() {
    if (!appended_) {
        return;
    }
    std::wstring text = cleared_ ? std::wstring() : WindowText(memo_);
    text += kkuuk::WideFromUtf8(pending_);
    SetWindowTextW(memo_, text.c_str());
}

void MemoView::Clear() {
    SetWindowTextW(memo_, L"");
    pending_.clear();
    appended_ = false;
    cleared_ = true;
}

void MemoView::AppendLine(std::string_view line) {
    pending_ += line;
    pending_ += "\r\n";
    appended_ = true;
}
