#include "CompanionOptions.h"

#include <charconv>
#include <climits>
#include <optional>

#include "CompanionOptionTable.h"
#include "banner/Utf8.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

int WholeNumber(std::string_view option, std::string_view value, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low ||
        number > high) {
        throw UsageError(
            high == INT_MAX
                ? Translate("option %s takes a whole number of %s or more, not '%s'",
                            {option, std::to_string(low), value})
                : Translate("option %s takes a whole number from %s to %s, not '%s'",
                            {option, std::to_string(low), std::to_string(high), value}));
    }
    return number;
}

// Every emoji sequence fits, the longest (a couple with skin tones, a flag of a region) in some
// 40 bytes; a longer sign would multiply the memory a banner takes by its length.
constexpr std::size_t kMaxSignBytes = 64;

std::string Sign(std::string_view option, std::string_view value) {
    if (value.empty() || FirstInvalidUtf8(value)) {
        throw UsageError(Translate("option %s takes a non-empty UTF-8 string", {option}));
    }
    if (value.size() > kMaxSignBytes) {
        throw UsageError(
            Translate("option %s takes a string of at most %s bytes, not %s",
                      {option, std::to_string(kMaxSignBytes), std::to_string(value.size())}));
    }
    return std::string(value);
}

std::string_view LongName(char shortName) {
    for (const CompanionOption& option : CompanionOptionTable()) {
        if (option.shortName != 0 && option.shortName == shortName) {
            return option.longName;
        }
    }
    return "";
}

bool TakesValue(std::string_view name) {
    for (const CompanionOption& option : CompanionOptionTable()) {
        if (option.longName == name) {
            return !option.placeholder.empty();
        }
    }
    return false;
}

class Parser {
public:
    Parser(const std::vector<std::string_view>& arguments, CompanionOptions& options)
        : arguments_(arguments), options_(options) {}

    void Parse() {
        bool optionsEnded = false;
        while (next_ < arguments_.size()) {
            const std::string_view argument = arguments_[next_++];
            if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
                options_.words.emplace_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument.starts_with("--")) {
                ParseLong(argument);
            } else {
                ParseShortCluster(argument);
            }
        }
    }

    // The option of the long name `name`, called `shown` in messages; a value not attached
    // is the next argument.
    void Apply(std::string_view name, std::string_view shown,
               std::optional<std::string_view> attached) {
        if (name == "--help") {
            options_.help = true;
        } else if (name == "--version") {
            options_.version = true;
        } else if (name == "--crlf") {
            options_.crlf = true;
        } else if (name == "--termwidth") {
            options_.terminalWidth = true;
        } else if (name == "--left") {
            options_.justification = Justification::Left;
        } else if (name == "--center") {
            options_.justification = Justification::Center;
        } else if (name == "--right") {
            options_.justification = Justification::Right;
        } else if (name == "--ink") {
            options_.ink = Sign(shown, Value(shown, attached));
        } else if (name == "--paper") {
            options_.paper = Sign(shown, Value(shown, attached));
        } else if (name == "--dpi") {
            options_.dpi = WholeNumber(shown, Value(shown, attached), 72, 480);
        } else if (name == "--width") {
            options_.width = WholeNumber(shown, Value(shown, attached), 0, INT_MAX);
            options_.terminalWidth = false;
        } else if (name == "--cell-width") {
            options_.cellWidth = WholeNumber(shown, Value(shown, attached), 1, 2);
        } else if (name == "--filter") {
            AddFilters(Value(shown, attached));
        } else {
            throw UsageError(Translate("unknown option '%s'", {name}));
        }
    }

private:
    // "--name", "--name=value" or "--name value".
    void ParseLong(std::string_view argument) {
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (!TakesValue(name) && equals != std::string_view::npos) {
            Apply(name, name, std::nullopt);  // fails for an unknown name first
            throw UsageError(Translate("option %s takes no value", {name}));
        }
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        }
        Apply(name, name, value);
    }

    // "-tc", "-w80", "-w 80", "-Fcrop".
    void ParseShortCluster(std::string_view argument) {
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const std::string shown{'-', argument[i]};
            const std::string_view name = LongName(argument[i]);
            if (name.empty()) {
                throw UsageError(Translate("unknown option '%s'", {shown}));
            }
            if (TakesValue(name)) {
                const std::string_view rest = argument.substr(i + 1);
                Apply(name, shown, rest.empty() ? std::nullopt : std::optional(rest));
                return;
            }
            Apply(name, shown, std::nullopt);
        }
    }

    std::string_view Value(std::string_view shown, std::optional<std::string_view> attached) {
        if (attached) {
            return *attached;
        }
        if (next_ >= arguments_.size()) {
            throw UsageError(Translate("option %s needs a value", {shown}));
        }
        return arguments_[next_++];
    }

    void AddFilters(std::string_view chain) {
        if (chain == "list") {
            options_.listFilters = true;
            return;
        }
        for (const Filter* filter : ParseFilterChain(chain)) {
            options_.filters.push_back(filter);
        }
    }

    const std::vector<std::string_view>& arguments_;
    std::size_t next_ = 0;
    CompanionOptions& options_;
};

}  // namespace

CompanionOptions ParseCompanionOptions(const std::vector<std::string_view>& arguments) {
    CompanionOptions options;
    Parser(arguments, options).Parse();
    return options;
}

void ApplyCompanionOption(CompanionOptions& options, std::string_view name, std::string_view shown,
                          std::optional<std::string_view> value) {
    const std::vector<std::string_view> none;
    Parser(none, options).Apply(name, shown, value);
}

}  // namespace kkuuk
