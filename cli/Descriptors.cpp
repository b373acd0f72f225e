/*
 * Buffers output for a descriptor and words its failures, leaving the actual write to each
 * platform's WriteOut.
 */
#include "Descriptors.h"

#include <cerrno>
#include <cstring>

namespace kkuuk {

std::string DescriptorFailure(const char* failure) {
    // Copied at once, because later calls may change errno or the text strerror returned.
    const std::string reason = std::strerror(errno);
    return Translate(failure, {reason});
}

void DescriptorSink::Write(std::string_view bytes) {
    if (bytes.size() > kCapacity - used_) {
        // What is buffered goes out first, to keep the bytes in order.
        Flush();
        if (bytes.size() >= kCapacity) {
            WriteOut(bytes);
            return;
        }
    }
    std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

char* DescriptorSink::Room(std::size_t size) {
    if (size > kCapacity - used_) {
        if (size > kCapacity) {
            // No buffer could hold this much, so the caller must manage without one.
            return nullptr;
        }
        Flush();
    }
    char* room = buffer_ + used_;
    used_ += size;
    return room;
}

void DescriptorSink::Flush() {
    const std::size_t used = used_;
    // Cleared before WriteOut, which may throw, so that a later Flush does not send the same bytes
    // again.
    used_ = 0;
    WriteOut({buffer_, used});
}

}  // namespace kkuuk
