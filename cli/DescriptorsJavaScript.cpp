// Compiled to WebAssembly, descriptors 0, 1 and 2 are the JavaScript host's: Module.kkuukHost
// reads and writes them (Node's fs in the package's kkuuk-banner) and names a failure by its
// errno code, which becomes the system's words as natively.
#include <emscripten.h>

#include <cerrno>
#include <string_view>

#include "Descriptors.h"

namespace kkuuk {
namespace {

EM_JS(int, HostTransfer,
      (int writing, int fd, char* bytes, std::size_t size, char* code, std::size_t codeSize), {
          try {
              const view = HEAPU8.subarray(bytes, bytes + size);
              return writing ? Module.kkuukHost.write(fd, view) : Module.kkuukHost.read(fd, view);
          } catch (error) {
              stringToUTF8(String(error && error.code ? error.code : "EIO"), code, codeSize);
              return -1;
          }
      });

int ErrnoOf(std::string_view code) {
    struct Known {
        std::string_view code;
        int number;
    };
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

// The count moved, or -1 with errno set.
long Transfer(bool writing, int fd, char* bytes, std::size_t size) {
    char code[32] = {};
    const int count = HostTransfer(writing ? 1 : 0, fd, bytes, size, code, sizeof code);
    if (count < 0) {
        errno = ErrnoOf(code);
    }
    return count;
}

}  // namespace

// The host holds the descriptors of its own process.
void HoldStandardDescriptors() {}

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
    const long count = Transfer(false, fd_, buffer, size);
    if (count < 0) {
        throw ReadError(DescriptorFailure(failure_));
    }
    return static_cast<std::size_t>(count);
}

void DescriptorSink::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const long count = Transfer(true, fd_, const_cast<char*>(bytes.data()), bytes.size());
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            throw WriteError(DescriptorFailure(failure_));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace kkuuk
