/*
 * Starts a program as a child process with chosen descriptors and returns its exit status with
 * what it wrote. The argument and environment arrays are built before the fork, so the child has
 * nothing left to allocate. The child sets up its descriptors, SIGPIPE and address space and then
 * executes the program. The parent waits for its end before reading the captures, which are files
 * in memory and so cannot stall the child as an unread pipe would.
 */
#include "CompanionProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string_view>

namespace kkuuk::testing {
namespace {

// The descriptor closes on exec, so the program keeps only the copies that dup2 makes at 1 and 2.
int Capture(const char* name) {
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("memfd_create failed");
    }
    return fd;
}

// Takes over fd and closes it. The child shares the file's offset and leaves it after its last
// write, hence the seek to the start.
std::string ReadBack(int fd) {
    std::string content;
    char buffer[65536];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) {
        content.append(buffer, static_cast<std::size_t>(count));
    }
    close(fd);
    return content;
}

// The test's environment with the changes.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& environment) {
    std::vector<std::string> variables;
    // A change without '=' is compared whole, as substr then runs to its end. Given "LANG=C" and
    // "TERM", LANG is replaced and TERM left out.
    const auto changed = [&](std::string_view variable) {
        const std::string_view name = variable.substr(0, variable.find('='));
        for (const std::string& change : environment) {
            if (std::string_view(change).substr(0, change.find('=')) == name) {
                return true;
            }
        }
        return false;
    };
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!changed(*variable)) {
            variables.emplace_back(*variable);
        }
    }
    for (const std::string& change : environment) {
        if (change.find('=') != std::string::npos) {
            variables.push_back(change);
        }
    }
    return variables;
}

// The pointers lead into words, which must outlive them unchanged; execve finds the end by the
// closing null.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void StartChild(const ProcessRun& run, int out, int err, char* const* argv,
                             char* const* envp) {
    const int sources[] = {run.in, out};
    for (int target = 0; target < 2; ++target) {
        if (sources[target] == kClosed) {
            close(target);
        } else if (dup2(sources[target], target) < 0) {
            _exit(126);
        }
    }
    dup2(err, 2);
    // Set either way, because an ignored signal stays ignored across exec and the test itself may
    // ignore SIGPIPE.
    signal(SIGPIPE, run.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    const rlimit limit{run.addressSpace, run.addressSpace};
    if (run.addressSpace != RLIM_INFINITY && setrlimit(RLIMIT_AS, &limit) != 0) {
        _exit(126);
    }
    execve(argv[0], argv, envp);
    // Reached only if execve fails; 126 means that the preparations before it failed.
    _exit(127);
}

}  // namespace

ProcessResult RunCompanionProcess(const ProcessRun& run) {
    return RunProcess(KKUUK_COMPANION_PROGRAM, run, {});
}

ProcessResult RunProcess(const std::string& program, const ProcessRun& run,
                         const std::vector<std::string>& environment) {
    std::vector<std::string> words{program};
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    const std::vector<char*> argv = Pointers(words);
    std::vector<std::string> variables = ChildEnvironment(environment);
    const std::vector<char*> envp = Pointers(variables);

    const int out = run.out == kCapture ? Capture("out") : run.out;
    const int err = Capture("err");
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        StartChild(run, out, err, argv.data(), envp.data());
    }
    if (run.handOverIn) {
        close(run.in);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ProcessResult result;
    // A child ended by SIGPIPE, signal 13, gives 141.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (run.out == kCapture) {
        result.out = ReadBack(out);
    }
    result.err = ReadBack(err);
    return result;
}

}  // namespace kkuuk::testing
