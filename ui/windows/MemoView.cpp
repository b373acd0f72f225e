#include "MemoView.h"

#include "WindowText.h"
#include "banner/WindowsText.h"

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
