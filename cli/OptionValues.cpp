/*
 * Turns the text given to an option into a checked number or sign, and throws a UsageError naming
 * the option when the text does not fit.
 */
#include "OptionValues.h"

#include <array>
#include <charconv>
#include <climits>
#include <utility>

#include "banner/Banner.h"
#include "messages/Translation.h"
#include "system/UsageError.h"

namespace kkuuk {

int WholeNumber(std::string_view shown, std::string_view value, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must fill the whole value: from_chars stops at the x of "12x", and takes neither
    // a leading space nor a plus sign, so these are refused as the empty value is.
    if (error != std::errc() || end != value.data() + value.size() || number < low ||
        number > high) {
        // A number past what an int holds is told the largest one taken.
        const bool unbounded = high == INT_MAX && error != std::errc::result_out_of_range;
        // With low 1 and high INT_MAX, "0" is told "1 or more", but "99999999999" is told the
        // range.
        throw UsageError(
            unbounded ? Translate("option %s takes a whole number of %s or more, not '%s'",
                                  {shown, std::to_string(low), value})
                      : Translate("option %s takes a whole number from %s to %s, not '%s'",
                                  {shown, std::to_string(low), std::to_string(high), value}));
    }
    return number;
}

namespace {

// The characters that end a line, in UTF-8: a sign holding one would break the banner's rows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLineBreaks{{
    {"\n", "U+000A"},
    {"\v", "U+000B"},
    {"\f", "U+000C"},
    {"\r", "U+000D"},
    {"\u0085", "U+0085"},
    {"\u2028", "U+2028"},
    {"\u2029", "U+2029"},
}};

}  // namespace

std::string Sign(std::string_view shown, std::string_view value) {
    if (value.empty() || FirstInvalidUtf8(value)) {
        throw UsageError(Translate("option %s takes a non-empty UTF-8 string", {shown}));
    }
    // The limit counts bytes, not characters: 21 signs of three bytes, such as "■", make 63 and
    // pass, 22 make 66 and do not.
    if (value.size() > kMaxSignBytes) {
        throw UsageError(
            Translate("option %s takes a string of at most %s bytes, not %s",
                      {shown, std::to_string(kMaxSignBytes), std::to_string(value.size())}));
    }
    // As the value is valid UTF-8 by now, a match of these bytes is a whole character, never a
    // part of another.
    for (const auto& [lineBreak, name] : kLineBreaks) {
        if (value.find(lineBreak) != std::string_view::npos) {
            throw UsageError(
                Translate("option %s takes a string without a line break, not one holding %s",
                          {shown, name}));
        }
    }
    return std::string(value);
}

}  // namespace kkuuk
