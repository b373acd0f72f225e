#include "banner/internal/EmbeddedStrike.h"

// The strike's bytes go into the program as they are, read-only and never copied: the
// assembler includes the file, which costs nothing at start-up and keeps the build fast.
// PE objects have read-only data sections of their own and no symbol sizes.
#if defined(__wasm__)
#define KKUUK_STRIKE_SECTION ".section .rodata.kkuuk_strike,\"\",@\n"
#define KKUUK_SYMBOL_SIZE(directive) directive
#elif defined(_WIN32)
#define KKUUK_STRIKE_SECTION ".section .rdata$kkuuk_strike,\"dr\"\n"
#define KKUUK_SYMBOL_SIZE(directive) ""
#else
#define KKUUK_STRIKE_SECTION ".section .rodata.kkuuk_strike,\"a\",@progbits\n"
#define KKUUK_SYMBOL_SIZE(directive) directive
#endif
// clang-format off
asm(KKUUK_STRIKE_SECTION
    ".globl kkuuk_strike\n"
    "kkuuk_strike:\n"
    ".incbin \"" KKUUK_STRIKE_FILE "\"\n"
    ".Lkkuuk_strike_end:\n"
    KKUUK_SYMBOL_SIZE(".size kkuuk_strike, .Lkkuuk_strike_end - kkuuk_strike\n")
    ".globl kkuuk_strike_size\n"
    ".p2align 2\n"
    "kkuuk_strike_size:\n"
    ".int .Lkkuuk_strike_end - kkuuk_strike\n"
    KKUUK_SYMBOL_SIZE(".size kkuuk_strike_size, 4\n")
    ".text\n");
// clang-format on

extern "C" const std::uint8_t kkuuk_strike[];
extern "C" const std::uint32_t kkuuk_strike_size;

namespace kkuuk {

std::span<const std::uint8_t> EmbeddedStrike() {
    return {kkuuk_strike, kkuuk_strike_size};
}

}  // namespace kkuuk
