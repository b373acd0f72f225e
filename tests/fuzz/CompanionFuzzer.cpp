// Feeds arbitrary command lines to the companion (arguments separated by NUL bytes, standard
// input empty) and arbitrary filter chains to arbitrary grids.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "cli/Companion.h"
#include "cli/Filters.h"
#include "system/UsageError.h"
#include "tests/support/CompanionStreams.h"
#include "tests/support/SignGrids.h"

namespace {

// Standard output of the runs: a wide justification may rightly write gigabytes.
class DiscardingBuffer : public std::streambuf {
protected:
    // Returning end-of-file would mean a failed write and set the stream's badbit; not_eof gives
    // some other value even when c is end-of-file itself.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    // Reports the whole block as written, so it is dropped without a call for each character.
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Gives at least one part, if only an empty one, so callers may use front() and back(). "a", NUL,
// NUL, "b" gives "a", "" and "b". Whatever follows the 16th part is dropped. The parts are views
// into the input, which has to outlive them.
std::vector<std::string_view> SplitAtNul(std::string_view input) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t nul = input.find('\0');
        parts.push_back(input.substr(0, nul));
        if (nul == std::string_view::npos || parts.size() == 16) {
            return parts;
        }
        input.remove_prefix(nul + 1);
    }
}

// A grid whose size and ink come from the input, for the filters alone.
kkuuk::SignGrid GridOf(std::string_view input) {
    // The cast keeps the remainder from being negative where char is signed: the width is 0 to 39
    // and the height 0 to 19.
    const int width = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 40;
    const int height = input.size() < 2 ? 0 : static_cast<unsigned char>(input[1]) % 20;
    kkuuk::SignGrid grid(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(y * width + x);
            // Bits are taken from the lowest up, beginning with the size bytes themselves. At
            // width 10, the sign at 3, 2 is bit 23, which is bit 7 of byte 2. Signs past the end
            // of the input stay blank.
            grid.SetInk(x, y, bit / 8 < input.size() && (input[bit / 8] >> (bit % 8)) & 1);
        }
    }
    return grid;
}

// The first argument is the filter chain and the last one the grid; a single argument serves as
// both.
void CheckFilters(const std::vector<std::string_view>& parts) {
    std::vector<const kkuuk::Filter*> filters;
    try {
        filters = kkuuk::ParseFilterChain(parts.front());
    } catch (const kkuuk::UsageError&) {
        // A UsageError is a proper answer to a bad chain; another exception would leave the
        // function and stop the fuzzer.
        return;
    }
    const kkuuk::SignGrid grid = GridOf(parts.back());
    const kkuuk::SignGrid filtered = kkuuk::ApplyFilters(grid, filters);
    FUZZ_CHECK(filtered.Width() >= 0 && filtered.Height() >= 0);
    // Only a border on its own has a known size, one sign more on each side: 10 by 5 becomes 12 by
    // 7.
    if (filters.size() == 1 && filters.front()->name == "border") {
        FUZZ_CHECK(filtered.Width() == grid.Width() + 2 && filtered.Height() == grid.Height() + 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInputBytes) {
        return 0;
    }
    const std::vector<std::string_view> parts =
        SplitAtNul(std::string_view(reinterpret_cast<const char*>(data), size));
    // Empty, so a run that reads standard input meets its end at once.
    std::istringstream in;
    DiscardingBuffer discard;
    std::ostream out(&discard);
    std::ostringstream err;
    const int status = kkuuk::RunCompanion(parts, in, out, err);
    FUZZ_CHECK(status == kkuuk::kExitSuccess || status == kkuuk::kExitUnusableInput ||
               status == kkuuk::kExitUsage);
    FUZZ_CHECK(err.str().empty() || err.str().starts_with("kkuuk-banner: "));
    CheckFilters(parts);
    return 0;
}
