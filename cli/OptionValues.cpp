#include "OptionValues.h"

#include <array>
#include <charconv>
#include <climits>
#include <utility>

#include "banner/Banner.h"
#include "system/UsageError.h"

namespace kkuuk {

int WholeNumber(std::string_view shown, std::string_view value, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low ||
        number > high) {
        const std::string range =
            high == INT_MAX ? " of " + std::to_string(low) + " or more"
                            : " from " + std::to_string(low) + " to " + std::to_string(high);
        throw UsageError("option " + std::string(shown) + " takes a whole number" + range +
                         ", not '" + std::string(value) + "'");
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
        throw UsageError("option " + std::string(shown) + " takes a non-empty UTF-8 string");
    }
    if (value.size() > kMaxSignBytes) {
        throw UsageError("option " + std::string(shown) + " takes a string of at most " +
                         std::to_string(kMaxSignBytes) + " bytes, not " +
                         std::to_string(value.size()));
    }
    for (const auto& [lineBreak, name] : kLineBreaks) {
        if (value.find(lineBreak) != std::string_view::npos) {
            throw UsageError("option " + std::string(shown) +
                             " takes a string without a line break, not one holding " +
                             std::string(name));
        }
    }
    return std::string(value);
}

}  // namespace kkuuk
