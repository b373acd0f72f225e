#include "Descriptors.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kkuuk {

void HoldStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        // An O_PATH descriptor refuses read(2) and write(2) with EBADF, as a closed one
        // would; it takes the lowest free number, which is fd.
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/", O_PATH) < 0) {
            return;
        }
    }
}

namespace {

// A descriptor that another program made non-blocking, as a terminal or pipe it shares with us,
// says EAGAIN when it is empty or full: a wait, not a failure. A hang-up or an error shows in the
// read or write that follows.
void WaitUntilReady(int fd, short events) {
    pollfd ready{fd, events, 0};
    while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

bool MustWait() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
    while (true) {
        const ssize_t count = read(fd_, buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (MustWait()) {
            WaitUntilReady(fd_, POLLIN);
        } else if (errno != EINTR) {
            throw ReadError(DescriptorFailure(failure_));
        }
    }
}

void DescriptorSink::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(fd_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && MustWait()) {
            WaitUntilReady(fd_, POLLOUT);
            continue;
        }
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            throw WriteError(DescriptorFailure(failure_));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace kkuuk
