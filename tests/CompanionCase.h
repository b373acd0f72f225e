#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

// One run of the companion in memory and what it must give; each file of rules instantiates
// CompanionTest with its own table of them.
struct CompanionCase {
    const char* rule;
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string output;       // exact standard output, or a fixture's name after "@"
    std::string errorPrefix;  // what standard error begins with

    friend void PrintTo(const CompanionCase& c, std::ostream* out) { *out << c.rule; }
};

class CompanionTest : public ::testing::TestWithParam<CompanionCase> {};

// The cases of wrapping and filters draw with ASCII signs so that their fixtures read easily.
std::vector<std::string_view> Ascii(std::vector<std::string_view> arguments);

// Standard output of a run expected to succeed.
std::string Output(const std::vector<std::string_view>& arguments);

}  // namespace kkuuk
