#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "banner/Banner.h"
#include "cli/BannerOutput.h"

namespace kkuuk {
namespace {

constexpr unsigned long long kLargest32 = std::numeric_limits<std::int32_t>::max();

// What would have been, thrown as the size it would have had.
unsigned long long RefusedSize(unsigned long long count, unsigned long long each,
                               unsigned long long extra, unsigned long long largest) {
    try {
        CheckedSize(count, each, extra, largest);
    } catch (const BannerTooLong& error) {
        return error.Bytes();
    }
    ADD_FAILURE() << count << " × " << each << " + " << extra << " was taken";
    return 0;
}

TEST(BannerSizeTest, SizesUpToTheLargestAreTakenAndOneMoreIsRefusedWithItsSize) {
    // 13 rows of 2³¹ ÷ 13 signs, the sizes of a 32-bit WebAssembly build, then of this one.
    EXPECT_EQ(CheckedSize(13, kLargest32 / 13, kLargest32 % 13, kLargest32), kLargest32);
    EXPECT_EQ(RefusedSize(13, kLargest32 / 13, kLargest32 % 13 + 1, kLargest32), kLargest32 + 1);
    EXPECT_EQ(RefusedSize(13, (1ULL << 32) / 13 + 1, 0, kLargest32), 13 * ((1ULL << 32) / 13 + 1));
    EXPECT_EQ(CheckedSize(1, kLargestSize), kLargestSize);
    EXPECT_EQ(RefusedSize(1, kLargestSize, 1, kLargestSize), kLargestSize + 1);
    // Where even 64 bits wrap, the largest there is stands for the size.
    constexpr unsigned long long kMost = std::numeric_limits<unsigned long long>::max();
    EXPECT_EQ(RefusedSize(1ULL << 32, 1ULL << 32, 0, kMost), kMost);
    EXPECT_EQ(RefusedSize(kMost, 1, 1, kMost), kMost);
}

TEST(BannerSizeTest, ABannerPastWhatASizeHoldsIsRefusedNotWrapped) {
    const SignWriter writer("■", "□");
    // 3 bytes a sign: the row that wrapped a 32-bit size_t, and one past a 64-bit one.
    const BannerImage image(static_cast<long long>((1ULL << 32) / 39 + 1));
    if constexpr (sizeof(std::size_t) == 4) {
        EXPECT_THROW(BannerBytes(image, writer, "\n"), BannerTooLong);
    } else {
        EXPECT_EQ(BannerBytes(image, writer, "\n"), 13 * (image.RowSize(writer) + 1));
    }
    const BannerImage widest(std::numeric_limits<long long>::max() / 2);
    EXPECT_THROW(widest.RowSize(writer), BannerTooLong);
}

}  // namespace
}  // namespace kkuuk
