#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include "BannerTesting.h"
#include "CompanionProcess.h"
#include "Descriptor.h"
#include "tests/support/CompanionStreams.h"

namespace kkuuk {
namespace {

using testing::Descriptor;
using testing::kCapture;
using testing::kClosed;
using testing::ProcessRun;
using testing::RunCompanionProcess;

// A file of the given content, open for reading from its start.
class InputFile {
public:
    explicit InputFile(const std::string& content) : file_(std::tmpfile()) {
        std::fwrite(content.data(), 1, content.size(), file_);
        std::fflush(file_);
        std::rewind(file_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { std::fclose(file_); }
    int Get() const { return fileno(file_); }
    // How far the child read, since it shares the file's offset.
    off_t ReadSoFar() const { return lseek(Get(), 0, SEEK_CUR); }

private:
    std::FILE* file_;
};

std::string WriteFailure(int error) {
    return "kkuuk-banner: cannot write standard output: " + std::string(std::strerror(error)) +
           "\n";
}

std::string ReadFailure(int error) {
    return "kkuuk-banner: cannot read standard input: " + std::string(std::strerror(error)) + "\n";
}

struct OutputCase {
    const char* rule;
    std::vector<std::string> arguments;
    friend void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.rule; }
};

class FailedOutput : public ::testing::TestWithParam<OutputCase> {};

// Each way of printing fails once, with the system's reason, on a full device and on a closed
// descriptor.
TEST_P(FailedOutput, IsReportedOnceWithStatusOne) {
    const InputFile input("즐\n");
    Descriptor full("/dev/full", O_WRONLY);
    for (const auto& [out, error] : {std::pair{full.Get(), ENOSPC}, std::pair{kClosed, EBADF}}) {
        ProcessRun run{GetParam().arguments, input.Get(), out};
        lseek(input.Get(), 0, SEEK_SET);
        const auto result = RunCompanionProcess(run);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, WriteFailure(error));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrintingPath, FailedOutput,
                         ::testing::Values(OutputCase{"Banner", {"즐"}},
                                           OutputCase{"Help", {"--help"}},
                                           OutputCase{"Version", {"--version"}},
                                           OutputCase{"FilterList", {"-F", "list"}},
                                           OutputCase{"InputLines", {}},
                                           OutputCase{"Wrapped", {"-w", "10", "즐즐"}},
                                           OutputCase{"Filtered", {"-F", "crop", "즐"}}),
                         [](const auto& info) { return std::string(info.param.rule); });

TEST(FailedInput, DirectoryOrClosedInputIsReported) {
    Descriptor directory(".", O_RDONLY | O_DIRECTORY);
    for (const auto& [in, error] :
         {std::pair{directory.Get(), EISDIR}, std::pair{kClosed, EBADF}}) {
        const auto result = RunCompanionProcess({{}, in});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, ReadFailure(error));
    }
}

TEST(FailedInput, BannersBeforeAReadFailureStayPrinted) {
    // A Unix socket whose peer closes with data unread fails the next read with ECONNRESET,
    // once the data sent before is read.
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    Descriptor peer(ends[0]);
    Descriptor ours(ends[1]);
    ASSERT_EQ(write(peer.Get(), "즐\n", 4), 4);
    ASSERT_EQ(write(ours.Get(), "x", 1), 1);
    peer.Close();
    const auto result = RunCompanionProcess({{}, ours.Get()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, testing::ReadFixture("jeul.banner"));
    EXPECT_EQ(result.err, ReadFailure(ECONNRESET));
}

TEST(FailedOutput, ReaderGoneStopsTheWorkAtOnce) {
    std::string lines;
    for (int i = 0; i < 200000; ++i) {
        lines += "즐\n";
    }
    const InputFile input(lines);
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    Descriptor reader(pipeEnds[0]);
    Descriptor writer(pipeEnds[1]);
    reader.Close();
    const auto result = RunCompanionProcess({{}, input.Get(), writer.Get(), true});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, WriteFailure(EPIPE));
    EXPECT_LT(input.ReadSoFar(), static_cast<off_t>(lines.size() / 4)) << "kept converting";
}

// Rows are written straight into the output's buffer where they fit: rows that cross its end,
// and rows longer than the whole buffer, come out as through a stream.
TEST(OutputBuffer, RowsAcrossAndBeyondItPrintAsThroughAStream) {
    std::string lines;
    for (int i = 0; i < 500; ++i) {
        lines += "Hello " + std::to_string(i) + "\n";
        if (i % 100 == 7) {
            lines += std::string(static_cast<std::size_t>(10 * i), 'M') + "\n";
        }
    }
    std::istringstream in(lines);
    std::ostringstream expected;
    std::ostringstream messages;
    ASSERT_EQ(RunCompanion({}, in, expected, messages), 0);
    const InputFile input(lines);
    const auto result = RunCompanionProcess({{}, input.Get()});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out == expected.str()) << "the process printed other bytes";
}

// Standard input and output that another program made non-blocking are waited for, not failed
// on: a slow reader behind a full pipe, a slow writer behind an empty one.
TEST(NonBlockingDescriptors, AreWaitedFor) {
    signal(SIGPIPE, SIG_IGN);
    std::string lines;
    for (int i = 0; i < 3000; ++i) {
        lines += "즐\n";
    }
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        expected += (i == 0 ? "" : "\n") + testing::ReadFixture("jeul.banner");
    }
    int in[2];
    int out[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    Descriptor outReader(out[0]);
    Descriptor outWriter(out[1]);
    ASSERT_EQ(fcntl(in[0], F_SETFL, O_NONBLOCK), 0);
    ASSERT_EQ(fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
    std::thread slowWriter([fd = in[1], &lines] {
        for (std::size_t at = 0; at < lines.size(); at += lines.size() / 4) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::string_view part = std::string_view(lines).substr(at, lines.size() / 4);
            if (write(fd, part.data(), part.size()) != static_cast<ssize_t>(part.size())) {
                break;
            }
        }
        close(fd);
    });
    std::string printed;
    std::thread slowReader([&printed, &outReader] {
        char buffer[4096];
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the pipe fills first
        for (ssize_t count; (count = read(outReader.Get(), buffer, sizeof buffer)) > 0;) {
            printed.append(buffer, static_cast<std::size_t>(count));
        }
    });
    // Handed over: in[0] is closed here once the child has it.
    const auto result = RunCompanionProcess({{}, in[0], out[1], false, RLIM_INFINITY, true});
    outWriter.Close();
    slowWriter.join();
    slowReader.join();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(printed.size(), expected.size());
    EXPECT_TRUE(printed == expected);
}

// The program as built, static by default, still finds a fallback face through fontconfig.
TEST(CompanionProgram, DrawsWhatGalmuriLacksFromAFallbackFace) {
    std::string expected;
    for (const std::string& line : testing::Banner("佈")) {
        expected += line + "\n";
    }
    const auto result = RunCompanionProcess({{"佈"}});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace kkuuk
