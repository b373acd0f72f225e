#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/DisplayWidth.h"
#include "messages/Translation.h"
#include "system/UsageError.h"

namespace kkuuk {

// A row of a program's option table: its names, its value's name, its help, and what it sets.
// A program's row may hold more (the help's section, the name a library gives the option).
template <typename Row, typename Options>
concept OptionRow = requires(const Row& row, Options& options, std::string_view text) {
    { row.shortName } -> std::convertible_to<char>;             // 0 for none
    { row.longName } -> std::convertible_to<std::string_view>;  // "--width"
    // The value's name in the help; empty for an option without a value.
    { row.placeholder } -> std::convertible_to<std::string_view>;
    // Lines after the first begin under the first.
    { row.help } -> std::convertible_to<std::string_view>;
    // Sets the option from its value (empty for an option without one), throwing a UsageError
    // for a bad value that names the option as `shown`, the name it was given by ("-w").
    row.set(options, text, text);
};

// Whether a table can be read: every row has a long name ("--…"), and no two rows share a name.
// Programs check theirs with static_assert; the compiler warns of a row without its set
// (-Wmissing-field-initializers).
template <typename Row>
constexpr bool WellFormedOptionTable(std::span<const Row> table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].longName.starts_with("--")) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (table[j].longName == table[i].longName ||
                (table[i].shortName != 0 && table[j].shortName == table[i].shortName)) {
                return false;
            }
        }
    }
    return true;
}

// The arguments of a command line as the table reads them: "--name", "--name=value",
// "--name value", clusters of short options ("-tc", "-w80", "-w 80"), "--" ending the options
// and "-" as a word. Sets each option given and returns the words that are no option.
template <typename Options, OptionRow<Options> Row>
class CommandLine {
public:
    CommandLine(std::span<const Row> table, Options& options) : table_(table), options_(options) {}

    std::vector<std::string> Parse(const std::vector<std::string_view>& arguments) {
        arguments_ = arguments;
        next_ = 0;
        std::vector<std::string> words;
        bool optionsEnded = false;
        while (next_ < arguments_.size()) {
            const std::string_view argument = arguments_[next_++];
            if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
                words.emplace_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument.starts_with("--")) {
                ParseLong(argument);
            } else {
                ParseShortCluster(argument);
            }
        }
        return words;
    }

    // Sets the option of the long name `name`, called `shown` in messages. A value not given
    // is the next argument; an option without a value ignores one given.
    void Apply(std::string_view name, std::string_view shown,
               std::optional<std::string_view> given) {
        const Row& row = Find(name);
        row.set(options_, shown, row.placeholder.empty() ? "" : Value(shown, given));
    }

private:
    const Row& Find(std::string_view name) const {
        const auto row = std::find_if(table_.begin(), table_.end(),
                                      [name](const Row& row) { return row.longName == name; });
        if (row == table_.end()) {
            throw UsageError(Translate("unknown option '%s'", {name}));
        }
        return *row;
    }

    void ParseLong(std::string_view argument) {
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (equals == std::string_view::npos) {
            Apply(name, name, std::nullopt);
        } else if (Find(name).placeholder.empty()) {
            throw UsageError(Translate("option %s takes no value", {name}));
        } else {
            Apply(name, name, argument.substr(equals + 1));
        }
    }

    void ParseShortCluster(std::string_view argument) {
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const std::string shown{'-', argument[i]};
            const char name = argument[i];
            const auto row = std::find_if(table_.begin(), table_.end(), [name](const Row& row) {
                return name != 0 && row.shortName == name;
            });
            if (row == table_.end()) {
                throw UsageError(Translate("unknown option '%s'", {shown}));
            }
            if (!row->placeholder.empty()) {
                const std::string_view rest = argument.substr(i + 1);
                Apply(row->longName, shown, rest.empty() ? std::nullopt : std::optional(rest));
                return;
            }
            Apply(row->longName, shown, std::nullopt);
        }
    }

    std::string_view Value(std::string_view shown, std::optional<std::string_view> given) {
        if (given) {
            return *given;
        }
        if (next_ >= arguments_.size()) {
            throw UsageError(Translate("option %s needs a value", {shown}));
        }
        return arguments_[next_++];
    }

    std::span<const Row> table_;
    Options& options_;
    std::vector<std::string_view> arguments_;
    std::size_t next_ = 0;
};

// Where an option's help begins on its line, whether an option without a short name is
// indented as if it had one ("      --font FILE"), and the columns no line of the help passes.
struct HelpLayout {
    std::size_t column = 22;
    bool alignLongNames = false;
    std::size_t width = 80;
};

// "-w, --width N": an option's names as the help shows them.
template <typename Row>
std::string OptionNames(const Row& row, const HelpLayout& layout) {
    std::string names;
    if (row.shortName != 0) {
        names += {'-', row.shortName, ',', ' '};
    } else if (layout.alignLongNames) {
        names += "    ";
    }
    names += row.longName;
    if (!row.placeholder.empty()) {
        names += ' ';
        names += row.placeholder;
    }
    return names;
}

// "  -w, --width N     wrap…": text, a Translatable help, in the user's language and laid out
// by display width (LayOutText) under its first line; names too long for the column put the
// text on the next line.
inline void AppendHelpEntry(std::string& help, std::string_view names, std::string_view text,
                            const HelpLayout& layout) {
    help += "  ";
    help += names;
    const std::size_t used = 2 + DisplayWidth(names);
    if (used < layout.column) {
        help.append(layout.column - used, ' ');
    } else {
        help += '\n';
        help.append(layout.column, ' ');
    }
    const std::vector<std::string> lines =
        LayOutText(Translate(text), layout.width - layout.column);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) {
            help.append(layout.column, ' ');
        }
        help += lines[i];
        help += '\n';
    }
}

}  // namespace kkuuk
