/*
 * Runs chunks of bytes through RecodedLines, with a Latin-1 decoder for lines that are not UTF-8,
 * and compares the joined output. A valid line passes unchanged, an invalid one is decoded as a
 * whole, and one the decoder refuses too passes unchanged. The cases choose where one chunk ends
 * and the next begins, because a character or a line may be cut there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/RecodedLines.h"
#include "tests/support/ChunkSource.h"

namespace kkuuk {
namespace {

using testing::ChunkSource;

// A stand-in for a code page: Latin-1, where every byte but 0xFF is a character.
std::optional<std::string> Latin1(std::string_view line) {
    std::string text;
    for (const unsigned char byte : line) {
        // One refused byte refuses the whole line, even after others were decoded; the \xFF\xE9
        // case rests on this.
        if (byte == 0xFF) {
            return std::nullopt;
        }
        if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else {
            // A Latin-1 byte is its own code point, so two UTF-8 bytes hold it: 0xE9 gives 0xC0 |
            // 3 = 0xC3 and 0x80 | 0x29 = 0xA9, which is é.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string ReadAll(std::vector<std::string> chunks) {
    ChunkSource source(std::move(chunks));
    RecodedLines lines(source, Latin1);
    std::string text;
    char buffer[3];  // smaller than a line, so lines are handed out in pieces
    for (std::size_t count; (count = lines.Read(buffer, sizeof buffer)) > 0;) {
        text.append(buffer, count);
    }
    return text;
}

struct RecodingCase {
    const char* rule;
    std::vector<std::string> chunks;
    std::string expected;

    // GoogleTest finds this by argument-dependent lookup and so names the rule when a case fails.
    friend void PrintTo(const RecodingCase& c, std::ostream* out) { *out << c.rule; }
};

class RecodedLinesTest : public ::testing::TestWithParam<RecodingCase> {};

TEST_P(RecodedLinesTest, DecodesOnlyTheLinesThatAreNotUtf8) {
    EXPECT_EQ(ReadAll(GetParam().chunks), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RecodedLinesTest,
    ::testing::Values(
        RecodingCase{
            "Utf8SplitBetweenReadsPassesAsItCame", {"즐\r\n\xEC", "\xA6\x90\n"}, "즐\r\n즐\n"},
        RecodingCase{"InvalidLineIsDecodedWhole", {"caf", "\xE9 ok\n즐\n"}, "café ok\n즐\n"},
        RecodingCase{"LineValidInNeitherPassesAsItCame", {"\xFF\xE9\n"}, "\xFF\xE9\n"},
        RecodingCase{"LastLineWithoutLineEndIsDecodedToo", {"a\n\xE9"}, "a\n\xC3\xA9"},
        RecodingCase{"NothingGivesNothing", {}, ""}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
}  // namespace kkuuk
