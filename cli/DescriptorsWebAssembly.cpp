// Compiled to WebAssembly, descriptors 0, 1 and 2 are the JavaScript host's (WebAssemblyHost.h),
// whose failures become the system's words as natively.
#include <cerrno>
#include <string_view>

#include "Descriptors.h"
#include "WebAssemblyHost.h"

namespace kkuuk {

// The host holds the descriptors of its own process.
void HoldStandardDescriptors() {}

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
    const long count = HostTransfer(false, fd_, buffer, size);
    if (count < 0) {
        throw ReadError(DescriptorFailure(failure_));
    }
    return static_cast<std::size_t>(count);
}

void DescriptorSink::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const long count = HostTransfer(true, fd_, const_cast<char*>(bytes.data()), bytes.size());
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            throw WriteError(DescriptorFailure(failure_));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace kkuuk
