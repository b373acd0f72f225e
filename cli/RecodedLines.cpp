#include "RecodedLines.h"

#include <algorithm>
#include <cstring>

#include "banner/Banner.h"

namespace kkuuk {

void RecodedLines::Release(std::string_view line) {
    if (FirstInvalidUtf8(line)) {
        if (const std::optional<std::string> decoded = decoder_(line)) {
            ready_ += *decoded;
            return;
        }
    }
    ready_ += line;
}

std::size_t RecodedLines::Read(char* buffer, std::size_t size) {
    while (handedOut_ == ready_.size() && !ended_) {
        ready_.clear();
        handedOut_ = 0;
        const std::size_t count = in_.Read(chunk_.data(), chunk_.size());
        if (count == 0) {
            ended_ = true;
            Release(line_);
            line_.clear();
            break;
        }
        std::string_view rest(chunk_.data(), count);
        for (std::size_t newline; (newline = rest.find('\n')) != std::string_view::npos;) {
            line_ += rest.substr(0, newline + 1);
            Release(line_);
            line_.clear();
            rest.remove_prefix(newline + 1);
        }
        line_ += rest;
    }
    const std::size_t count = std::min(size, ready_.size() - handedOut_);
    std::memcpy(buffer, ready_.data() + handedOut_, count);
    handedOut_ += count;
    return count;
}

}  // namespace kkuuk
