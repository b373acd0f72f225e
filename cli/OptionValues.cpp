#include "OptionValues.h"

#include <charconv>
#include <climits>

#include "banner/Utf8.h"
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

std::string Sign(std::string_view shown, std::string_view value) {
    if (value.empty() || FirstInvalidUtf8(value)) {
        throw UsageError("option " + std::string(shown) + " takes a non-empty UTF-8 string");
    }
    if (value.size() > kMaxSignBytes) {
        throw UsageError("option " + std::string(shown) + " takes a string of at most " +
                         std::to_string(kMaxSignBytes) + " bytes, not " +
                         std::to_string(value.size()));
    }
    return std::string(value);
}

}  // namespace kkuuk
