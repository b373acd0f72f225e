#pragma once

#include <cstddef>

namespace kkuuk {

// Compiled to WebAssembly, the companion's standard descriptors and terminal belong to its
// JavaScript host: the object Module.kkuukHost, which the embedding sets for the length of a
// run (npm/engine.js: Node's fs in the package's kkuuk-banner). The companion states what it
// needs of that object here, and the host supplies it:
//   read(fd, bytes), write(fd, bytes)  the count moved; a failure is thrown, its code an errno
//                                      name ("ENOSPC"), else taken for EIO
//   columns()                          the terminal's width in columns, 0 when it has none

// Moves up to size bytes between bytes and descriptor fd: the count moved, or -1 with errno set.
long HostTransfer(bool writing, int fd, char* bytes, std::size_t size);

// The host's terminal width, or 0 when it tells none or no host is set.
int HostConsoleColumns();

}  // namespace kkuuk
