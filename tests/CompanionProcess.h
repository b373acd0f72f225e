#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace kkuuk::testing {

// Stand-ins for a descriptor in ProcessRun.
inline constexpr int kClosed = -1;   // the child starts with the descriptor closed
inline constexpr int kCapture = -2;  // what the child writes comes back in the result

struct ProcessRun {
    std::vector<std::string> arguments;
    int in = kClosed;
    int out = kCapture;
    bool ignoreSigpipe = false;  // as a service that ignores SIGPIPE starts it
    rlim_t addressSpace = RLIM_INFINITY;
    bool handOverIn = false;  // in is closed here once the child has it, so a writer into a
                              // pipe there sees the child go
};

struct ProcessResult {
    int status = -1;  // the exit status, or 128 + the signal that ended the child
    std::string out;  // empty unless out was kCapture
    std::string err;
};

// Runs the built kkuuk-banner as its own process on real descriptors.
ProcessResult RunCompanionProcess(const ProcessRun& run);

// Runs program so, in the test's environment changed by environment: "NAME=value" in place of
// the test's NAME, "NAME" to leave it out.
ProcessResult RunProcess(const std::string& program, const ProcessRun& run,
                         const std::vector<std::string>& environment);

}  // namespace kkuuk::testing
