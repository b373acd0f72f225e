#include <io.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "Descriptors.h"

namespace kkuuk {
namespace {

std::string Reason(std::string_view verb, std::string_view name) {
    return "cannot " + std::string(verb) + " " + std::string(name) + ": " + std::strerror(errno);
}

// The C runtime reads and writes at most INT_MAX bytes a call.
unsigned int Chunk(std::size_t size) {
    return static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX);
}

}  // namespace

// Windows opens files, fonts included, as handles and not as descriptors of the C runtime, so
// a closed standard descriptor cannot be taken by another file.
void HoldStandardDescriptors() {}

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
    const int count = _read(fd_, buffer, Chunk(size));
    if (count < 0) {
        throw ReadError(Reason("read", name_));
    }
    return static_cast<std::size_t>(count);
}

void DescriptorSink::Write(std::string_view bytes) {
    if (bytes.size() > kCapacity - used_) {
        Flush();
        if (bytes.size() >= kCapacity) {
            WriteOut(bytes);
            return;
        }
    }
    std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void DescriptorSink::Flush() {
    const std::size_t used = used_;
    used_ = 0;
    WriteOut({buffer_, used});
}

void DescriptorSink::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const int count = _write(fd_, bytes.data(), Chunk(bytes.size()));
        if (count <= 0) {
            errno = count == 0 ? ENOSPC : errno;
            throw WriteError(Reason("write", name_));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace kkuuk
