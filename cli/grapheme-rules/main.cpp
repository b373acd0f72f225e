// kkuuk-grapheme-rules FILE: writes ICU's compiled rules for user-perceived characters to FILE,
// for the programs to build in (GraphemeBoundariesIcu.cpp).
#include <unicode/ubrk.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kkuuk-grapheme-rules FILE\n", stderr);
        return 2;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> characters(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), &ubrk_close);
    // With no buffer given, this call only asks how large the rules are, so an overflow reported
    // here is expected and cleared below. A failure of ubrk_open stays in status instead: ICU
    // calls do nothing once status holds a failure, so a single check after the second call covers
    // all three.
    const int32_t size = ubrk_getBinaryRules(characters.get(), nullptr, 0, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
    }
    std::vector<std::uint8_t> rules(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (U_SUCCESS(status)) {
        ubrk_getBinaryRules(characters.get(), rules.data(), size, &status);
    }
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "kkuuk-grapheme-rules: ICU cannot give its rules: %s\n",
                     u_errorName(status));
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(rules.data()), static_cast<std::streamsize>(size));
    // Closed before the test, because buffered bytes may reach the disk only now; a full disk
    // would otherwise go unnoticed.
    out.close();
    if (!out) {
        std::fprintf(stderr, "kkuuk-grapheme-rules: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
