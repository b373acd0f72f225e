#include <gtest/gtest.h>

#include <sstream>

#include "BannerTesting.h"
#include "Companion.h"

namespace kkuuk {
namespace {

struct CompanionCase {
    const char* rule;
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string output;       // exact standard output, or a fixture's name after "@"
    std::string errorPrefix;  // what standard error begins with

    friend void PrintTo(const CompanionCase& c, std::ostream* out) { *out << c.rule; }
};

std::string ExpectedOutput(const std::string& output) {
    return output.starts_with('@') ? testing::ReadFixture(output.substr(1)) : output;
}

class CompanionTest : public ::testing::TestWithParam<CompanionCase> {};

TEST_P(CompanionTest, PrintsAndExitsAsDocumented) {
    const CompanionCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion(c.arguments, in, out, err), c.status);
    EXPECT_EQ(out.str(), ExpectedOutput(c.output));
    EXPECT_TRUE(err.str().starts_with(c.errorPrefix)) << err.str();
    EXPECT_EQ(err.str().empty(), c.errorPrefix.empty()) << err.str();
}

const std::string kJeul = testing::ReadFixture("jeul.banner");

std::string WithCrLf(const std::string& lines) {
    std::string out;
    for (const char c : lines) {
        out += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CompanionTest,
    ::testing::Values(
        CompanionCase{"ArgumentGivesTheBanner", {"즐"}, "", 0, "@jeul.banner", ""},
        CompanionCase{"EachInputLineGivesABanner", {}, "즐\r\n\n즐\n", 0, kJeul + "\n" + kJeul, ""},
        CompanionCase{"WordsJoinWithOneSpace", {"즐", "즐"}, "", 0, "@jeul-space-jeul.banner", ""},
        CompanionCase{"InkAndPaperReplaceTheSigns",
                      {"--ink", "#", "--paper=."},
                      "즐\n",
                      0,
                      "@jeul-ascii.banner",
                      ""},
        CompanionCase{"CrLfEndsEveryLine", {"--crlf", "즐"}, "", 0, WithCrLf(kJeul), ""},
        CompanionCase{"InvalidInputLineIsSkipped",
                      {},
                      "a\xC0\n즐\n",
                      1,
                      kJeul,
                      "kkuuk-banner: line 1: invalid UTF-8 at byte offset 1\n"},
        CompanionCase{"InvalidArgumentPrintsNothing",
                      {"\xED\xA0\x80"},
                      "",
                      1,
                      "",
                      "kkuuk-banner: text: invalid UTF-8 at byte offset 0\n"},
        CompanionCase{"UnknownOptionIsAUsageError",
                      {"--frobnicate"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: unknown option '--frobnicate'"},
        CompanionCase{"DpiOutOfRangeIsAUsageError",
                      {"--dpi", "500", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --dpi takes a whole number from 72 to 480"},
        CompanionCase{"MissingValueIsAUsageError",
                      {"--ink"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --ink needs a value"},
        CompanionCase{"EmptySignIsAUsageError",
                      {"--paper=", "즐"},
                      "",
                      2,
                      "",
                      "kkuuk-banner: option --paper takes a non-empty UTF-8 string"},
        CompanionCase{"DoubleDashEndsOptions", {"--", "--ink"}, "", 0, "@dashdash-ink.banner", ""},
        CompanionCase{"VersionPrintsTheVersion", {"--version"}, "", 0, "kkuuk-banner 1.0.0\n", ""}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(Companion, HelpDocumentsEveryOption) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCompanion({"--help"}, in, out, err), 0);
    for (const char* option : {"--ink", "--paper", "--dpi", "--crlf", "--help", "--version"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace kkuuk
