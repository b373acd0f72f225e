#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "Descriptors.h"

namespace kkuuk {
namespace {

// The C runtime reads and writes at most INT_MAX bytes a call.
unsigned int Chunk(std::size_t size) {
    return static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX);
}

// The C runtime calls a closed pipe and a folder an invalid argument; these are the words other
// systems have for them.
void NameTheFailure(int fd, bool writing) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    const unsigned long error = _doserrno;
    if (writing && (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ||
                    error == ERROR_PIPE_NOT_CONNECTED)) {
        errno = EPIPE;
        return;
    }
    // Reading a folder is an invalid function; Wine's folder handles tell nothing more.
    BY_HANDLE_FILE_INFORMATION file{};
    const bool folder =
        GetFileInformationByHandle(handle, &file)
            ? (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
            : error == ERROR_INVALID_FUNCTION && GetFileType(handle) == FILE_TYPE_DISK;
    if (!writing && folder) {
        errno = EISDIR;
    }
}

}  // namespace

// Windows opens files, fonts included, as handles and not as descriptors of the C runtime, so
// a closed standard descriptor cannot be taken by another file.
void HoldStandardDescriptors() {}

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
    const int count = _read(fd_, buffer, Chunk(size));
    if (count < 0) {
        NameTheFailure(fd_, false);
        throw ReadError(DescriptorFailure(failure_));
    }
    return static_cast<std::size_t>(count);
}

void DescriptorSink::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const int count = _write(fd_, bytes.data(), Chunk(bytes.size()));
        if (count <= 0) {
            if (count == 0) {
                errno = ENOSPC;
            } else {
                NameTheFailure(fd_, true);
            }
            throw WriteError(DescriptorFailure(failure_));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace kkuuk
