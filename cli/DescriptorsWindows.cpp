#include <io.h>

#include <cerrno>
#include <climits>

#include "Descriptors.h"

namespace kkuuk {
namespace {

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
        throw ReadError(DescriptorFailure("read", name_));
    }
    return static_cast<std::size_t>(count);
}

void DescriptorSink::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const int count = _write(fd_, bytes.data(), Chunk(bytes.size()));
        if (count <= 0) {
            errno = count == 0 ? ENOSPC : errno;
            throw WriteError(DescriptorFailure("write", name_));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace kkuuk
