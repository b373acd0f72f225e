#include "CompanionOptions.h"

#include <charconv>
#include <optional>

#include "Utf8.h"

namespace kkuuk {
namespace {

// Walks the arguments, handing out option values given as "--name=value", "--name value",
// "-xvalue" or "-x value".
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string_view>& arguments)
        : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }
    std::string_view Take() { return arguments_[next_++]; }

    std::string_view ValueOf(std::string_view option, std::optional<std::string_view> attached) {
        if (attached) {
            return *attached;
        }
        if (AtEnd()) {
            throw UsageError("option " + std::string(option) + " needs a value");
        }
        return Take();
    }

private:
    const std::vector<std::string_view>& arguments_;
    std::size_t next_ = 0;
};

int WholeNumber(std::string_view option, std::string_view value, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low ||
        number > high) {
        throw UsageError("option " + std::string(option) + " takes a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                         std::string(value) + "'");
    }
    return number;
}

std::string Sign(std::string_view option, std::string_view value) {
    if (value.empty() || FirstInvalidUtf8(value)) {
        throw UsageError("option " + std::string(option) + " takes a non-empty UTF-8 string");
    }
    return std::string(value);
}

bool IsFlag(std::string_view name) {
    return name == "-h" || name == "--help" || name == "--version" || name == "--crlf";
}

}  // namespace

CompanionOptions ParseCompanionOptions(const std::vector<std::string_view>& arguments) {
    CompanionOptions options;
    ArgumentReader reader(arguments);
    bool optionsEnded = false;
    while (!reader.AtEnd()) {
        const std::string_view argument = reader.Take();
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            options.words.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name=value" and "-xvalue" carry their value in the same argument.
        std::string_view name = argument;
        std::optional<std::string_view> attached;
        if (argument.starts_with("--")) {
            if (const auto equals = argument.find('='); equals != std::string_view::npos) {
                name = argument.substr(0, equals);
                attached = argument.substr(equals + 1);
            }
        } else if (argument.size() > 2) {
            name = argument.substr(0, 2);
            attached = argument.substr(2);
        }
        if (attached && IsFlag(name)) {
            throw UsageError("option " + std::string(name) + " takes no value");
        }
        if (name == "-h" || name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--crlf") {
            options.crlf = true;
        } else if (name == "--ink") {
            options.ink = Sign(name, reader.ValueOf(name, attached));
        } else if (name == "--paper") {
            options.paper = Sign(name, reader.ValueOf(name, attached));
        } else if (name == "--dpi") {
            options.dpi = WholeNumber(name, reader.ValueOf(name, attached), 72, 480);
        } else {
            throw UsageError("unknown option '" + std::string(argument) + "'");
        }
    }
    return options;
}

}  // namespace kkuuk
