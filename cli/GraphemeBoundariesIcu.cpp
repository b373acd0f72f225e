/*
 * Splits UTF-16 text into user-perceived characters with ICU, using break rules linked into the
 * program. One iterator is opened on first use and pointed at each new text in turn, and an ICU
 * failure becomes an exception.
 */
#include <unicode/ubrk.h>
#include <unicode/utypes.h>

#include <climits>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "GraphemeBoundaries.h"
#include "messages/Translation.h"

extern const unsigned char kkuuk_grapheme_rules[];
extern const std::size_t kkuuk_grapheme_rules_size;

namespace kkuuk {
namespace {

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(
            Translate("Cannot split text into characters: %s", {u_errorName(status)}));
    }
}

// One iterator for the process, which is single-threaded, on the rules built in.
UBreakIterator& Characters() {
    static const BreakIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // Owned before the check, so that no path leaks it. If Check throws, the static stays
        // uninitialised and the next call tries again.
        BreakIterator opened(ubrk_openBinaryRules(kkuuk_grapheme_rules,
                                                  static_cast<int32_t>(kkuuk_grapheme_rules_size),
                                                  nullptr, 0, &status));
        Check(status);
        return opened;
    }();
    return *iterator;
}

}  // namespace

std::vector<std::size_t> GraphemeBoundaries(std::u16string_view text) {
    if (text.size() > INT32_MAX) {
        throw std::length_error("Cannot split a text of more than 2^31 UTF-16 units");
    }
    std::vector<std::size_t> boundaries;
    if (text.empty()) {
        return boundaries;
    }
    UBreakIterator& iterator = Characters();
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the caller's text in place, so it must stay alive through the loop below.
    ubrk_setText(&iterator, text.data(), static_cast<int32_t>(text.size()), &status);
    Check(status);
    // The iterator starts at 0 and ubrk_next moves past it, so only ends are stored: e, a
    // combining acute accent and a give 2 and 3.
    for (int32_t end = ubrk_next(&iterator); end != UBRK_DONE; end = ubrk_next(&iterator)) {
        boundaries.push_back(static_cast<std::size_t>(end));
    }
    return boundaries;
}

}  // namespace kkuuk
