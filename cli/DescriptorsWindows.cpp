#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <string>

#include "Descriptors.h"
#include "messages/Translation.h"
#include "system/WindowsText.h"

namespace kkuuk {
namespace {

// The C runtime reads and writes at most INT_MAX bytes a call.
unsigned int Chunk(std::size_t size) {
    return static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX);
}

// The C runtime calls reading a folder an invalid argument; "Is a directory" are the words other
// systems have for it.
void NameTheReadFailure(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    const unsigned long error = _doserrno;
    // Reading a folder is an invalid function; Wine's folder handles tell nothing more.
    BY_HANDLE_FILE_INFORMATION file{};
    const bool folder =
        GetFileInformationByHandle(handle, &file)
            ? (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
            : error == ERROR_INVALID_FUNCTION && GetFileType(handle) == FILE_TYPE_DISK;
    if (folder) {
        errno = EISDIR;
    }
}

// Other systems' words where they have them, so that a script reads the same on each; else
// the words of Windows.
std::string WriteFailure(unsigned long error, const char* failure) {
    switch (error) {
        case ERROR_NO_DATA:
        case ERROR_BROKEN_PIPE:
        case ERROR_PIPE_NOT_CONNECTED:
            errno = EPIPE;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            errno = ENOSPC;
            break;
        case ERROR_INVALID_HANDLE:
            errno = EBADF;
            break;
        default:
            return Translate(failure, {SystemMessage(error)});
    }
    return DescriptorFailure(failure);
}

}  // namespace

// Windows opens files, fonts included, as handles and not as descriptors of the C runtime, so
// a closed standard descriptor cannot be taken by another file.
void HoldStandardDescriptors() {}

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
    const int count = _read(fd_, buffer, Chunk(size));
    if (count < 0) {
        NameTheReadFailure(fd_);
        throw ReadError(DescriptorFailure(failure_));
    }
    return static_cast<std::size_t>(count);
}

// Written with WriteFile itself: the C runtime's _write turns a closed pipe and a full disk
// into an invalid argument once a write is longer than its own buffer.
void DescriptorSink::WriteOut(std::string_view bytes) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), Chunk(bytes.size()), &written, nullptr)) {
            throw WriteError(WriteFailure(GetLastError(), failure_));
        }
        if (written == 0) {
            throw WriteError(WriteFailure(ERROR_DISK_FULL, failure_));
        }
        bytes.remove_prefix(written);
    }
}

}  // namespace kkuuk
