// The places that spell kkuuk-banner's options out again, checked against its option table, so
// that a row added or removed there is added or removed everywhere.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/CompanionOptionTable.h"
#include "cli/CompanionOptions.h"
#include "cli/Filters.h"

namespace kkuuk {
namespace {

std::string SourceFile(const std::string& name) {
    std::ifstream file(std::string(KKUUK_SOURCE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The part of text from the first `from` to the next `to` after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) {
        ADD_FAILURE() << "no '" << from << "'";
        return "";
    }
    return text.substr(start, text.find(to, start + from.size()) - start);
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end;
         ++match) {
        found.insert((*match)[1]);
    }
    return found;
}

// "align=left" is banner()'s option align with the value "left".
std::string NpmKey(const CompanionOption& option) {
    return std::string(option.npm.substr(0, option.npm.find('=')));
}

std::string NpmValue(const CompanionOption& option) {
    const std::size_t equals = option.npm.find('=');
    return equals == std::string_view::npos ? "" : std::string(option.npm.substr(equals + 1));
}

// The names that begin the entries of the man page's OPTIONS, whose roff writes "\-\-width".
TEST(CompanionOptionTable, ManPageListsEveryOptionAndNoOther) {
    const std::string options =
        Between(SourceFile("cli/kkuuk-banner.1"), "\n.SH OPTIONS", "\n.SH ");
    std::string entries;
    for (std::size_t at = options.find(".TP\n"); at != std::string::npos;
         at = options.find(".TP\n", at + 1)) {
        entries += options.substr(at + 4, options.find('\n', at + 4) - at - 4) + "\n";
    }
    entries = std::regex_replace(entries, std::regex(R"(\\-)"), "-");
    std::set<std::string> listed = Matches(entries, std::regex("(--[a-z][a-z0-9-]*)"));
    for (const std::string& name : Matches(entries, std::regex(R"((?:^|\s)(-[A-Za-z])\b)"))) {
        listed.insert(name);
    }
    for (const CompanionOption& option : CompanionOptionTable()) {
        EXPECT_EQ(listed.erase(std::string(option.longName)), 1U)
            << "cli/kkuuk-banner.1 has no entry for " << option.longName;
        if (option.shortName != 0) {
            EXPECT_EQ(listed.erase(std::string{'-', option.shortName}), 1U)
                << "cli/kkuuk-banner.1 does not name -" << option.shortName;
        }
    }
    for (const std::string& name : listed) {
        ADD_FAILURE() << "cli/kkuuk-banner.1 has an entry for " << name
                      << ", which kkuuk-banner does not have";
    }
}

// Quoted, or a property or method of that name.
bool Named(const std::string& text, const std::string& word) {
    std::string pattern = "[\"'`]";
    pattern += word;
    pattern += "[\"'`]|\\b";
    pattern += word;
    pattern += R"(\??\s*[:(])";
    return std::regex_search(text, std::regex(pattern));
}

// banner() may have options of its own beside these, which no row gives.
TEST(CompanionOptionTable, NpmPackageHandlesEveryNpmOption) {
    const std::string types =
        Between(SourceFile("npm/kkuuk.d.ts"), "export interface BannerOptions", "\n}");
    const std::string checks = SourceFile("npm/option-arguments.js");
    const std::string readme = SourceFile("npm/README.md");
    for (const CompanionOption& option : CompanionOptionTable()) {
        for (const std::string& word : {NpmKey(option), NpmValue(option)}) {
            if (word.empty()) {
                continue;
            }
            EXPECT_TRUE(Named(types, word))
                << "npm/kkuuk.d.ts: BannerOptions lacks " << word << " (" << option.longName << ")";
            EXPECT_TRUE(Named(checks, word)) << "npm/option-arguments.js does not handle " << word
                                             << " (" << option.longName << ")";
            EXPECT_TRUE(readme.find('`' + word + '`') != std::string::npos ||
                        readme.find("`\"" + word + "\"`") != std::string::npos)
                << "npm/README.md does not name " << word << " (" << option.longName << ")";
        }
    }
}

// The npm package's command is kkuuk-banner itself, and its README names every option.
TEST(CompanionOptionTable, NpmReadmeNamesEveryOptionOfTheCommand) {
    const std::string readme = SourceFile("npm/README.md");
    for (const CompanionOption& option : CompanionOptionTable()) {
        EXPECT_TRUE(readme.find('`' + std::string(option.longName) + '`') != std::string::npos ||
                    (option.shortName != 0 && readme.find(std::string{'`', '-', option.shortName,
                                                                      '`'}) != std::string::npos))
            << "npm/README.md does not name " << option.longName;
    }
}

// The npm package checks the names of filters itself, so that its error names the option.
TEST(CompanionOptionTable, FiltersAreNamedInTheManPageAndTheNpmPackage) {
    const std::string manPage = SourceFile("cli/kkuuk-banner.1");
    const std::string checks = SourceFile("npm/option-arguments.js");
    std::set<std::string> types =
        Matches(Between(SourceFile("npm/kkuuk.d.ts"), "export type FilterName", ";"),
                std::regex("\"([^\"]*)\""));
    for (const Filter& filter : AllFilters()) {
        EXPECT_NE(manPage.find("\\fB" + std::string(filter.name) + "\\fR"), std::string::npos)
            << "cli/kkuuk-banner.1 does not name the filter " << filter.name;
        EXPECT_EQ(types.erase(std::string(filter.name)), 1U)
            << "npm/kkuuk.d.ts: FilterName lacks " << filter.name;
        EXPECT_NE(checks.find('"' + std::string(filter.name) + '"'), std::string::npos)
            << "npm/option-arguments.js does not take the filter " << filter.name;
    }
    for (const std::string& name : types) {
        ADD_FAILURE() << "npm/kkuuk.d.ts: FilterName has " << name << ", which is no filter";
    }
}

}  // namespace
}  // namespace kkuuk
