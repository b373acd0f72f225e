/*
 * Feeds UTF-16 bytes in chunks through Utf16Input and compares the UTF-8 that comes out, for both
 * byte orders. Chunks may end inside a unit or between the halves of a surrogate pair, and the
 * small read buffer cuts the output inside characters too. What is no valid UTF-16 has to come out
 * as the byte 0xFF, which no UTF-8 text contains, so it stays recognisable as invalid. A separate
 * test covers telling the byte order by the mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Utf16Input.h"
#include "tests/support/ChunkSource.h"

namespace kkuuk {
namespace {

using ByteOrder = Utf16Input::ByteOrder;

std::string ReadAll(ByteOrder order, std::vector<std::string> chunks) {
    testing::ChunkSource source(std::move(chunks));
    Utf16Input input(source, order);
    std::string text;
    char buffer[5];  // shorter than a line, so that reads end inside characters
    // A read of zero bytes means the end, so the input may not return zero while text is still to
    // come.
    for (std::size_t count; (count = input.Read(buffer, sizeof buffer)) > 0;) {
        text.append(buffer, count);
    }
    return text;
}

struct Utf16Case {
    const char* name;
    ByteOrder order;
    std::vector<std::string> chunks;
    std::string expected;
};

class Utf16InputTest : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16InputTest, PassesTheTextOnAsUtf8) {
    EXPECT_EQ(ReadAll(GetParam().order, GetParam().chunks), GetParam().expected);
}

const std::string kJeulLe("\x90\xC9", 2);
// The length is given because the literal holds NULs; without it the string would end after \r.
const std::string kCrLfLe("\r\0\n\0", 4);

// U+1F600 is the pair D83D DE00, so its little-endian bytes are 3D D8 00 DE. An unpaired surrogate
// costs only itself: the unit after it is still decoded, as the a after \x00\xD8 shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16InputTest,
    ::testing::Values(
        Utf16Case{"LittleEndianWithCrLf",
                  ByteOrder::kLittleEndian,
                  {kJeulLe + kCrLfLe + kJeulLe},
                  "즐\r\n즐"},
        Utf16Case{"BigEndian", ByteOrder::kBigEndian, {std::string("\xC9\x90\0\n\0a", 6)}, "즐\na"},
        Utf16Case{"UnitSplitBetweenReads",
                  ByteOrder::kLittleEndian,
                  {"\x90", "\xC9" + kCrLfLe},
                  "즐\r\n"},
        Utf16Case{"PairSplitBetweenReads",
                  ByteOrder::kLittleEndian,
                  {"\x3D\xD8", std::string("\x00\xDE", 2)},
                  "\U0001F600"},
        Utf16Case{"UnpairedHighSurrogateIsNotUtf8",
                  ByteOrder::kLittleEndian,
                  {std::string("\x00\xD8"
                               "a\0\n\0",
                               6)},
                  "\xFF"
                  "a\n"},
        Utf16Case{"LoneLowSurrogateIsNotUtf8",
                  ByteOrder::kLittleEndian,
                  {std::string("\x00\xDC", 2) + kJeulLe},
                  "\xFF즐"},
        Utf16Case{"HighSurrogateAtTheEndIsNotUtf8",
                  ByteOrder::kBigEndian,
                  {std::string("\0a\xD8\x00", 4)},
                  "a\xFF"},
        Utf16Case{
            "OddLastByteIsNotUtf8", ByteOrder::kLittleEndian, {std::string("a\0b", 3)}, "a\xFF"}),
    [](const auto& info) { return info.param.name; });

TEST(Utf16Input, TellsTheByteOrderByTheMark) {
    // The literal is split because \xFEa would be read as one escape. Bytes after the mark do not
    // matter.
    EXPECT_EQ(Utf16Input::OrderOfMark("\xFF\xFE"
                                      "a"),
              ByteOrder::kLittleEndian);
    EXPECT_EQ(Utf16Input::OrderOfMark("\xFE\xFF"), ByteOrder::kBigEndian);
    EXPECT_EQ(Utf16Input::OrderOfMark("\xEF\xBB\xBF"), std::nullopt);
    // One byte of a mark is not enough to tell the order.
    EXPECT_EQ(Utf16Input::OrderOfMark("\xFF"), std::nullopt);
}

}  // namespace
}  // namespace kkuuk
