// Feeds arbitrary bytes through BuildBanner and checks what every banner must be: no lines for
// an empty text, else 13 lines of width + 1 signs each, made of the two signs only.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "banner/internal/BuildBanner.h"
#include "banner/internal/Signs.h"
#include "tests/support/MemoryView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInputBytes) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kkuuk::MemoryView view;
    kkuuk::BuildBanner(text, view);
    if (text.empty()) {
        FUZZ_CHECK(view.Lines().empty());
        return 0;
    }
    FUZZ_CHECK(view.Lines().size() == 13);
    const std::size_t signs = static_cast<std::size_t>(kkuuk::TextWidth(text)) + 1;
    for (const std::string& line : view.Lines()) {
        FUZZ_CHECK(line.size() == signs * kkuuk::kInk.size());
        for (std::size_t i = 0; i < line.size(); i += kkuuk::kInk.size()) {
            const std::string_view sign = std::string_view(line).substr(i, kkuuk::kInk.size());
            FUZZ_CHECK(sign == kkuuk::kInk || sign == kkuuk::kPaper);
        }
    }
    return 0;
}
