/*
 * Carries reads, writes and the width query from C++ to the JavaScript host. A failure comes back
 * as -1 with the error's name in a small buffer, which HostTransfer turns into errno.
 */
#include "WebAssemblyHost.h"

#include <emscripten.h>

#include <cerrno>
#include <string_view>

namespace kkuuk {
namespace {

EM_JS(int, CallHostTransfer,
      (int writing, int fd, char* bytes, std::size_t size, char* code, std::size_t codeSize), {
          try {
              // The view lies on the program's own memory, so the host reads and fills the
              // caller's buffer without a copy.
              const view = HEAPU8.subarray(bytes, bytes + size);
              return writing ? Module.kkuukHost.write(fd, view) : Module.kkuukHost.read(fd, view);
          } catch (error) {
              // The name is cut to fit codeSize with its terminating null; an error without a code
              // counts as EIO.
              stringToUTF8(String(error && error.code ? error.code : "EIO"), code, codeSize);
              return -1;
          }
      });

EM_JS(int, CallHostColumns, (), { return Module.kkuukHost ? Module.kkuukHost.columns() : 0; });

int ErrnoOf(std::string_view code) {
    struct Known {
        std::string_view code;
        int number;
    };
    // Errors are matched by name, as the numbers of the host's system may differ from those of
    // this C library.
    static constexpr Known kKnown[] = {
        {"ENOSPC", ENOSPC},     {"EPIPE", EPIPE},         {"EBADF", EBADF},
        {"EISDIR", EISDIR},     {"EACCES", EACCES},       {"EPERM", EPERM},
        {"EFBIG", EFBIG},       {"EDQUOT", EDQUOT},       {"EINVAL", EINVAL},
        {"ENXIO", ENXIO},       {"EROFS", EROFS},         {"ECONNRESET", ECONNRESET},
        {"ENOTCONN", ENOTCONN}, {"ETIMEDOUT", ETIMEDOUT}, {"ENOMEM", ENOMEM}};
    for (const Known& known : kKnown) {
        if (known.code == code) {
            return known.number;
        }
    }
    return EIO;
}

}  // namespace

long HostTransfer(bool writing, int fd, char* bytes, std::size_t size) {
    char code[32] = {};
    const int count = CallHostTransfer(writing ? 1 : 0, fd, bytes, size, code, sizeof code);
    if (count < 0) {
        // errno is left alone on success, so it means something only after -1.
        errno = ErrnoOf(code);
    }
    return count;
}

int HostConsoleColumns() {
    return CallHostColumns();
}

}  // namespace kkuuk
