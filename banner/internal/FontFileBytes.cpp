/*
 * Reads a font file whole into memory and turns each failure on the way into a FontError naming
 * the path. The two platform branches supply the same helpers for opening, querying, reading and
 * closing, so the code below them is written once. ReadFontFile opens the path, checks the kind
 * and size of what was opened, then loops on reads until the end of the file. OpenFile closes the
 * descriptor on the way out, whether the bytes are returned or Refuse throws.
 */
#include "FontFileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FontError.h"
#include "messages/Translation.h"

#ifdef _WIN32
#include <io.h>

#include "system/WindowsText.h"
#else
#include <unistd.h>
#endif

namespace kkuuk {
namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
int OpenForReading(const std::string& path) {
    // Without _O_BINARY the C runtime would turn CR LF pairs into LF and stop at a Ctrl-Z byte,
    // corrupting the font.
    return _wopen(WideFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY);
}
int StatusOf(int fd, FileStatus& status) {
    return _fstat64(fd, &status);
}
int StatusOf(const std::string& path, FileStatus& status) {
    return _wstat64(WideFromUtf8(path).c_str(), &status);
}
long ReadSome(int fd, unsigned char* into, std::size_t most) {
    // _read takes an unsigned count and returns an int, so one request is capped at 1 GiB to fit
    // both; the caller's loop asks for the rest.
    return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(most, 1U << 30)));
}
void Close(int fd) {
    _close(fd);
}
#else
using FileStatus = struct stat;
// Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
int OpenForReading(const std::string& path) {
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY stops a
    // terminal at this path from becoming the controlling one.
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}
int StatusOf(int fd, FileStatus& status) {
    return fstat(fd, &status);
}
int StatusOf(const std::string& path, FileStatus& status) {
    return stat(path.c_str(), &status);
}
long ReadSome(int fd, unsigned char* into, std::size_t most) {
    return read(fd, into, most);
}
void Close(int fd) {
    close(fd);
}
#endif

// Sole owner of a descriptor: copying is deleted because a second owner would close the same
// number twice.
class OpenFile {
public:
    // A failed open does not throw: fd_ is then negative, and the caller must test get() while
    // errno still tells why.
    explicit OpenFile(const std::string& path) : fd_(OpenForReading(path)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            Close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// What a path that is not a plain file names, in the words of the refusal.
const char* KindOfNonFile(unsigned mode) {
    struct Kind {
        bool (*is)(unsigned mode);
        const char* words;
    };
    // The kinds exclude one another, so their order does not matter. The words are only marked for
    // translation here; the caller passes them to Translate.
    static constexpr Kind kKinds[] = {
        {[](unsigned m) { return S_ISDIR(m); }, Translatable("it is a folder, not a font file")},
        {[](unsigned m) { return S_ISFIFO(m); },
         Translatable("it is a named pipe, not a font file")},
#ifdef S_ISSOCK
        {[](unsigned m) { return S_ISSOCK(m); }, Translatable("it is a socket, not a font file")},
#endif
        {[](unsigned m) { return S_ISCHR(m); }, Translatable("it is a device, not a font file")},
#ifdef S_ISBLK
        {[](unsigned m) { return S_ISBLK(m); }, Translatable("it is a device, not a font file")},
#endif
    };
    for (const Kind& kind : kKinds) {
        if (kind.is(mode)) {
            return kind.words;
        }
    }
    return Translatable("it is not a plain file");
}

[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw FontError(Translate("Cannot load font '%s': %s", {path, why}));
}

std::string TooLarge(unsigned long long bytes) {
    return Translate("it holds %s bytes, more than the %s a font file may hold",
                     {std::to_string(bytes), std::to_string(kLargestFontFile)});
}

}  // namespace

std::vector<unsigned char> ReadFontFile(const std::string& path,
                                        const std::function<void(std::string_view)>& eachPiece) {
    const OpenFile file(path);
    FileStatus status{};
    if (file.get() < 0) {
        // A socket cannot be opened at all: the system's "no such device" would not say why.
        const int error = errno;
        // The path is queried only to explain the failure, after errno was copied, since this
        // second call may overwrite it.
        Refuse(path, StatusOf(path, status) == 0 && !S_ISREG(status.st_mode)
                         ? Translate(KindOfNonFile(static_cast<unsigned>(status.st_mode)))
                         : std::strerror(error));
    }
    // Asking the descriptor rather than the path checks the very file that will be read, even if
    // the path has since been given to another.
    if (StatusOf(file.get(), status) != 0) {
        Refuse(path, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        Refuse(path, Translate(KindOfNonFile(static_cast<unsigned>(status.st_mode))));
    }
    // A file of exactly 33,554,432 bytes passes; one byte more is refused before reading.
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > kLargestFontFile) {
        Refuse(path, TooLarge(static_cast<unsigned long long>(status.st_size)));
    }
    // The bytes are read into room for the size the file had when opened; a file that grows
    // meanwhile is read on to its end, within the same bound.
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    for (;;) {
        const std::size_t had = bytes.size();
        long count = 0;
        // The vector is stretched over its spare capacity for the read, then cut back to what
        // arrived. With a capacity of 100 and a first read of 60, the next has room for 40, and
        // the one after takes the other branch.
        if (const std::size_t room = bytes.capacity() - had; room > 0) {
            bytes.resize(bytes.capacity());
            count = ReadSome(file.get(), bytes.data() + had, room);
            // A failed read counts as zero here, so the vector returns to its former length before
            // the error is examined.
            bytes.resize(had + static_cast<std::size_t>(std::max(count, 0L)));
        } else {
            // With the vector full, a side buffer looks for the end of the file, so a file that
            // kept its size costs no reallocation.
            unsigned char beyond[std::size_t{1} << 16];
            count = ReadSome(file.get(), beyond, sizeof beyond);
            if (count > 0) {
                if (static_cast<std::size_t>(count) > kLargestFontFile - had) {
                    Refuse(path, TooLarge(had + static_cast<std::size_t>(count)));
                }
                bytes.insert(bytes.end(), beyond, beyond + count);
            }
        }
        // A signal interrupted the read before it delivered anything, so it is simply tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Refuse(path, std::strerror(errno));
        }
        // Zero bytes mean the end of the file, the one way out of the loop without an exception.
        if (count == 0) {
            return bytes;
        }
        // The view points into bytes, which a later insertion may move, so the callback must not
        // keep it. An empty file never reaches this call.
        if (eachPiece) {
            eachPiece(std::string_view(reinterpret_cast<const char*>(bytes.data() + had),
                                       static_cast<std::size_t>(count)));
        }
    }
}

}  // namespace kkuuk
