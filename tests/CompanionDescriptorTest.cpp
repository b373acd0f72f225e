#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "BannerTesting.h"
#include "CompanionProcess.h"

namespace kkuuk {
namespace {

using testing::kCapture;
using testing::kClosed;
using testing::ProcessRun;
using testing::RunCompanionProcess;

// A descriptor for the life of a test.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const char* path, int flags) : fd_(open(path, flags | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = -1;
    }

private:
    int fd_;
};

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

// Writes size bytes of text without a newline into a pipe, most of them control characters
// that draw nothing, so the banner stays small while the line is huge.
void FeedHugeLine(int fd, std::size_t size) {
    signal(SIGPIPE, SIG_IGN);  // a child that fails early closes the pipe
    std::string block(1 << 16, '\x01');
    for (std::size_t i = 0; i < block.size(); i += 4096) {
        block[i] = 'a';
    }
    for (std::size_t sent = 0; sent < size; sent += block.size()) {
        if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) {
            break;
        }
    }
    close(fd);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A line of 192 MiB within 32 MiB of address space, with and without filters.
TEST(BoundedMemory, AHugeLineFitsInASmallAddressSpace) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizers reserve terabytes of address space";
    }
    constexpr std::size_t kLine = 192u << 20;
    Descriptor devNull("/dev/null", O_WRONLY);
    for (const std::vector<std::string>& filters :
         {std::vector<std::string>{}, {"-F", "crop:right:border"}}) {
        int pipeEnds[2];
        ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
        std::thread feeder(FeedHugeLine, pipeEnds[1], kLine);
        std::vector<std::string> arguments{"--ink", "#", "--paper", "."};
        arguments.insert(arguments.end(), filters.begin(), filters.end());
        const auto result =
            RunCompanionProcess({arguments, pipeEnds[0], devNull.Get(), false, 32u << 20, true});
        feeder.join();
        EXPECT_EQ(result.status, 0) << (filters.empty() ? "" : filters[1]);
        EXPECT_EQ(result.err, "");
    }
}

struct EndlessLine {
    const char* rule;
    std::string repeated;
    long long banners;  // to wait for before the line ends
    friend void PrintTo(const EndlessLine& c, std::ostream* out) { *out << c.rule; }
};

class EndlessWrappedLine : public ::testing::TestWithParam<EndlessLine> {};

// An endless line wrapped with -w: its banners come out while it streams in, in a small address
// space. Were the line held until its end, nothing would come out and memory would run out.
TEST_P(EndlessWrappedLine, PrintsAsItStreamsInBoundedMemory) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizers reserve terabytes of address space";
    }
    const long long kBanners = GetParam().banners;
    int in[2];
    int out[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    Descriptor outReader(out[0]);
    Descriptor outWriter(out[1]);
    std::atomic<bool> enough = false;
    std::thread feeder([fd = in[1], &enough] {
        signal(SIGPIPE, SIG_IGN);
        std::string words;
        for (int i = 0; i < 4096; ++i) {
            words += GetParam().repeated;
        }
        while (!enough && write(fd, words.data(), words.size()) > 0) {
        }
        close(fd);
    });
    long long banners = 0;
    std::thread reader([&] {
        char buffer[1 << 16];
        char last = 0;
        for (ssize_t count; (count = read(outReader.Get(), buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < count; last = buffer[i++]) {
                banners += last == '\n' && buffer[i] == '\n';
            }
            enough = enough || banners >= kBanners;
        }
    });
    const auto result = RunCompanionProcess(
        {{"--ink", "#", "--paper", ".", "-w", "80"}, in[0], out[1], false, 32u << 20, true});
    outWriter.Close();
    enough = true;
    feeder.join();
    reader.join();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_GE(banners, kBanners);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EndlessWrappedLine,
    ::testing::Values(EndlessLine{"Words", "즐 ", 2000},
                      // A combining mark has no advance, so no piece of them is ever too wide.
                      EndlessLine{"MarksWithoutAdvance", "\u3099", 20}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
}  // namespace kkuuk
