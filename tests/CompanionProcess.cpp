/*
 * Forks and executes the built program with the requested descriptors as its standard input and
 * output, waits for it to end, and returns its status with what it wrote. Captured streams go to
 * files in memory and not to pipes, so the parent can wait first and read later without the child
 * blocking on a full pipe. Arguments and capture files are made ready before the fork.
 */
#include "CompanionProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace kkuuk::testing {
namespace {

// The original descriptor closes on exec, while the copy that dup2 puts on 1 or 2 does not carry
// that flag and stays open in the program.
int Capture(const char* name) {
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("memfd_create failed");
    }
    return fd;
}

std::string ReadBack(int fd) {
    std::string content;
    char buffer[65536];
    // The child wrote through the same open file, so the shared offset stands at the end of its
    // output until it is moved back.
    lseek(fd, 0, SEEK_SET);
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) {
        content.append(buffer, static_cast<std::size_t>(count));
    }
    close(fd);
    return content;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void StartChild(const ProcessRun& run, int out, int err, char* const* argv) {
    const int sources[] = {run.in, out};
    for (int target = 0; target < 2; ++target) {
        if (sources[target] == kClosed) {
            close(target);
        } else if (dup2(sources[target], target) < 0) {
            _exit(126);
        }
    }
    dup2(err, 2);
    // Set both ways, because an ignored signal stays ignored across exec and a test may have
    // ignored SIGPIPE in the parent.
    signal(SIGPIPE, run.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    const rlimit limit{run.addressSpace, run.addressSpace};
    if (run.addressSpace != RLIM_INFINITY && setrlimit(RLIMIT_AS, &limit) != 0) {
        _exit(126);
    }
    execv(argv[0], argv);
    _exit(127);
}

}  // namespace

ProcessResult RunCompanionProcess(const ProcessRun& run) {
    std::vector<std::string> words{KKUUK_COMPANION_PROGRAM};
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // execv finds the end of the arguments by this null. The pointers before it lead into words,
    // which must not change from here on.
    argv.push_back(nullptr);

    const int out = run.out == kCapture ? Capture("out") : run.out;
    const int err = Capture("err");
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        StartChild(run, out, err, argv.data());
    }
    if (run.handOverIn) {
        close(run.in);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ProcessResult result;
    // A child ended by signal 9, for example, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (run.out == kCapture) {
        result.out = ReadBack(out);
    }
    result.err = ReadBack(err);
    return result;
}

}  // namespace kkuuk::testing
