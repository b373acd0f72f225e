/*
 * Owns a file descriptor and closes it on Close or at destruction, whichever comes first; a
 * negative one, as a failed open gives, is never passed to close.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace kkuuk::testing {

// A descriptor for the life of a test.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const char* path, int flags) : fd_(open(path, flags | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = -1;
    }

private:
    int fd_;
};

}  // namespace kkuuk::testing
