/*
 * Fills ready_ from the recoded chunks of the inner source and hands it out in pieces of the size
 * the caller asks for.
 */
#include "RecodingSource.h"

#include <algorithm>
#include <cstring>

namespace kkuuk {

std::size_t RecodingSource::Read(char* buffer, std::size_t size) {
    // A chunk may yield nothing yet, and returning 0 then would look like the end.
    while (handedOut_ == ready_.size() && !ended_) {
        ready_.clear();
        handedOut_ = 0;
        const std::size_t count = in_.Read(chunk_.data(), chunk_.size());
        if (count == 0) {
            ended_ = true;
            Finish(ready_);
            break;
        }
        Recode({chunk_.data(), count}, ready_);
    }
    const std::size_t count = std::min(size, ready_.size() - handedOut_);
    std::memcpy(buffer, ready_.data() + handedOut_, count);
    handedOut_ += count;
    return count;
}

}  // namespace kkuuk
