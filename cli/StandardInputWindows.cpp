#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>

#include "Descriptors.h"
#include "RecodedLines.h"
#include "StandardInput.h"
#include "Utf16Input.h"
#include "messages/Translation.h"
#include "system/WindowsText.h"

namespace kkuuk {
namespace {

constexpr wchar_t kEndOfInput = 0x1A;  // Ctrl+Z

// A console: the characters typed, a line at a time once Enter is pressed, as UTF-8. Ctrl+Z at
// the start of a line ends the input, as it does for the system's own tools.
class ConsoleSource final : public ByteSource {
public:
    explicit ConsoleSource(HANDLE console) : console_(console) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        while (handedOut_ == ready_.size()) {
            if (ended_ || !ReadLine()) {
                return 0;
            }
        }
        const std::size_t count = std::min(size, ready_.size() - handedOut_);
        std::memcpy(buffer, ready_.data() + handedOut_, count);
        handedOut_ += count;
        return count;
    }

    std::string TypingHint() const override {
        return Translate("type a text and press Enter for its banner; Ctrl+Z and Enter end");
    }

private:
    bool ReadLine() {
        wchar_t typed[4096];
        DWORD count = 0;
        if (!ReadConsoleW(console_, typed, 4096, &count, nullptr)) {
            throw ReadError(
                Translate("cannot read standard input: %s", {SystemMessage(GetLastError())}));
        }
        if (count == 0) {
            return false;
        }
        std::wstring text = pendingSurrogate_ + std::wstring(typed, count);
        pendingSurrogate_.clear();
        if (atLineStart_ && text.front() == kEndOfInput) {
            ended_ = true;
            return false;
        }
        if (IS_HIGH_SURROGATE(text.back())) {
            pendingSurrogate_ = text.back();
            text.pop_back();
        }
        atLineStart_ = text.ends_with(L'\n');
        ready_ = Utf8FromWide(text);
        handedOut_ = 0;
        return true;
    }

    HANDLE console_;
    std::string ready_;
    std::size_t handedOut_ = 0;
    std::wstring pendingSurrogate_;
    bool atLineStart_ = true;
    bool ended_ = false;
};

// The code page bytes that are not UTF-8 are read in: the console's, else the system's ANSI
// code page, which the program's own (UTF-8, from its manifest) stands in front of.
UINT InputCodePage() {
    if (const UINT console = GetConsoleCP()) {
        return console;
    }
    wchar_t number[8] = {};
    GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, number, 8);
    return static_cast<UINT>(std::wcstoul(number, nullptr, 10));
}

std::optional<std::string> Decode(UINT codePage, std::string_view line) {
    const int size = static_cast<int>(line.size());
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, line.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, line.data(), size, text.data(), length);
    return Utf8FromWide(text);
}

// Bytes read ahead, handed out before the rest of the source.
class ReadAhead final : public ByteSource {
public:
    ReadAhead(ByteSource& rest, std::string head) : rest_(rest), head_(std::move(head)) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        if (handedOut_ == head_.size()) {
            return rest_.Read(buffer, size);
        }
        const std::size_t count = std::min(size, head_.size() - handedOut_);
        std::memcpy(buffer, head_.data() + handedOut_, count);
        handedOut_ += count;
        return count;
    }

private:
    ByteSource& rest_;
    std::string head_;
    std::size_t handedOut_ = 0;
};

// A pipe or a file: UTF-16 after a UTF-16 byte-order mark; else UTF-8, and the lines that are
// not UTF-8 in the input code page. The mark is looked for at the first read, so that a text
// given as an argument leaves standard input unread.
class PipeSource final : public ByteSource {
public:
    std::size_t Read(char* buffer, std::size_t size) override {
        if (!reader_) {
            Choose();
        }
        return reader_->Read(buffer, size);
    }

private:
    void Choose() {
        std::string head(2, '\0');
        std::size_t count = 0;
        while (count < head.size()) {
            const std::size_t got = descriptor_.Read(head.data() + count, head.size() - count);
            if (got == 0) {
                break;
            }
            count += got;
        }
        head.resize(count);
        if (const auto order = Utf16Input::OrderOfMark(head)) {
            decoder_ = std::make_unique<Utf16Input>(descriptor_, *order);
            reader_ = decoder_.get();
            return;
        }
        readAhead_ = std::make_unique<ReadAhead>(descriptor_, std::move(head));
        reader_ = readAhead_.get();
        const UINT codePage = InputCodePage();
        if (codePage != 0 && codePage != CP_UTF8) {
            decoder_ = std::make_unique<RecodedLines>(
                *readAhead_, [codePage](std::string_view line) { return Decode(codePage, line); });
            reader_ = decoder_.get();
        }
    }

    DescriptorSource descriptor_{0, Translatable("cannot read standard input: %s")};
    std::unique_ptr<ReadAhead> readAhead_;
    std::unique_ptr<ByteSource> decoder_;
    ByteSource* reader_ = nullptr;  // one of the two above
};

}  // namespace

std::unique_ptr<ByteSource> OpenStandardInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode)) {
        return std::make_unique<ConsoleSource>(input);
    }
    return std::make_unique<PipeSource>();
}

}  // namespace kkuuk
