/*
 * Fills CompanionOptions from a whole command line or from one named option, both through the same
 * table, so names and value checks agree.
 */
#include "CompanionOptions.h"

#include "CompanionOptionTable.h"
#include "system/CommandLine.h"

namespace kkuuk {

CompanionOptions ParseCompanionOptions(const std::vector<std::string_view>& arguments) {
    CompanionOptions options;
    // The setters change options while Parse runs; its result is the remaining words.
    options.words = CommandLine<CompanionOptions, CompanionOption>(CompanionOptionTable(), options)
                        .Parse(arguments);
    return options;
}

void ApplyCompanionOption(CompanionOptions& options, std::string_view name, std::string_view shown,
                          std::optional<std::string_view> value) {
    CommandLine<CompanionOptions, CompanionOption>(CompanionOptionTable(), options)
        .Apply(name, shown, value);
}

}  // namespace kkuuk
