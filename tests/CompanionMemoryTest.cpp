#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "CompanionProcess.h"
#include "Descriptor.h"

namespace kkuuk {
namespace {

using testing::Descriptor;
using testing::kCapture;
using testing::RunCompanionProcess;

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

INSTANTIATE_TEST_SUITE_P(Lines, EndlessWrappedLine,
                         ::testing::Values(EndlessLine{"Words", "즐 ", 2000}),
                         [](const auto& info) { return std::string(info.param.rule); });

// A combining mark has no advance, so however many follow a letter they fit the width: they
// make one banner, drawn as they come in a small address space. The run is longer than the
// wrapper holds as one user-perceived character, which the warning says.
TEST(BoundedMemory, AWrappedLineOfMarksIsOneBanner) {
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizers reserve terabytes of address space";
    }
    int in[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    std::thread feeder([fd = in[1]] {
        signal(SIGPIPE, SIG_IGN);
        std::string marks = "a";
        for (int i = 0; i < 1 << 20; ++i) {
            marks += "\u3099";
        }
        marks += "\n";
        const ssize_t written = write(fd, marks.data(), marks.size());
        EXPECT_EQ(written, static_cast<ssize_t>(marks.size()));
        close(fd);
    });
    const auto result = RunCompanionProcess(
        {{"--ink", "#", "--paper", ".", "-w", "80"}, in[0], kCapture, false, 32u << 20, true});
    feeder.join();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 13);
    EXPECT_EQ(result.err,
              "kkuuk-banner: line 1: wrapping holds at most 65536 characters between two places "
              "where a banner can end, and this text holds more; a banner of it may end where "
              "the width does not need it\n");
}

}  // namespace
}  // namespace kkuuk
