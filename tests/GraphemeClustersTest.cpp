#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CompanionCase.h"
#include "banner/Banner.h"
#include "cli/GraphemeClusters.h"
#include "cli/Wrapping.h"

namespace kkuuk {
namespace {

// A case of Unicode's GraphemeBreakTest.txt: "÷ 0020 × 0308 ÷ # comment", its characters
// split into the user-perceived characters they make.
struct BreakCase {
    std::string line;
    std::vector<std::u32string> clusters;
    bool hasControlOrSpace = false;
};

std::vector<BreakCase> ReadBreakCases() {
    std::ifstream file(KKUUK_GRAPHEME_BREAK_TEST);
    EXPECT_TRUE(file) << "cannot read " << KKUUK_GRAPHEME_BREAK_TEST
                      << "; scripts/setup --test installs unicode-data";
    std::vector<BreakCase> cases;
    for (std::string line; std::getline(file, line);) {
        const std::size_t hash = line.find('#');
        std::istringstream fields(line.substr(0, hash));
        BreakCase c{line, {}, false};
        for (std::string field; fields >> field;) {
            if (field == "÷") {
                c.clusters.emplace_back();
            } else if (field != "×") {
                const char32_t codePoint = std::stoul(field, nullptr, 16);
                c.clusters.back() += codePoint;
                c.hasControlOrSpace = c.hasControlOrSpace || codePoint == U' ';
            }
        }
        if (c.clusters.empty()) {
            continue;
        }
        c.clusters.pop_back();  // the end of the text
        const std::string comment = hash == std::string::npos ? "" : line.substr(hash);
        for (const char* control : {"(Control)", "(CR)", "(LF)"}) {
            c.hasControlOrSpace = c.hasControlOrSpace || comment.find(control) != std::string::npos;
        }
        cases.push_back(std::move(c));
    }
    EXPECT_GT(cases.size(), 600u);
    return cases;
}

const std::vector<BreakCase>& BreakCases() {
    static const std::vector<BreakCase> cases = ReadBreakCases();
    return cases;
}

std::vector<std::u32string> Split(const std::u32string& text, std::size_t maxHeld) {
    std::vector<std::u32string> clusters;
    GraphemeClusterSplitter splitter(
        maxHeld, [&](std::u32string_view cluster) { clusters.emplace_back(cluster); });
    for (const char32_t c : text) {
        splitter.Feed(c);
    }
    splitter.Finish();
    return clusters;
}

std::string Utf8(std::u32string_view text) {
    std::string utf8;
    for (const char32_t c : text) {
        AppendUtf8(utf8, c);
    }
    return utf8;
}

TEST(GraphemeClusters, SplitEveryCaseOfUnicodesTestAsItSays) {
    for (const BreakCase& c : BreakCases()) {
        std::u32string text;
        for (const std::u32string& cluster : c.clusters) {
            text += cluster;
        }
        EXPECT_EQ(Split(text, kMaxHeldCharacters), c.clusters) << c.line;
    }
}

// Held across batches, a long text splits as its parts do; a cluster longer than the bound
// comes in parts of it, and says so.
TEST(GraphemeClusters, SplitLongTextsInBatchesAndCutWhatIsTooLong) {
    std::u32string flags;
    std::vector<std::u32string> expected;
    for (int i = 0; i < 500; ++i) {
        flags += U"\U0001F1F0\U0001F1F7e\u0301";
        expected.insert(expected.end(), {U"\U0001F1F0\U0001F1F7", U"e\u0301"});
    }
    EXPECT_EQ(Split(flags, kMaxHeldCharacters), expected);

    const std::u32string marks = U"a" + std::u32string(1000, U'\u0301');
    bool cut = false;
    std::vector<std::u32string> parts;
    GraphemeClusterSplitter splitter(300,
                                     [&](std::u32string_view part) { parts.emplace_back(part); });
    for (const char32_t c : marks) {
        splitter.Feed(c);
    }
    splitter.Finish();
    cut = splitter.Cut();
    EXPECT_TRUE(cut);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], marks.substr(0, 300));
    EXPECT_EQ(parts[3], marks.substr(900));
}

// With -w 1 every user-perceived character is a banner of its own, as it is drawn alone; those
// drawn without width join the one before them, and those drawn as nothing make none.
// (Controls and spaces are where wrapping breaks anyway.)
TEST(GraphemeClusters, WidthOneGivesEachUserPerceivedCharacterItsBanner) {
    int cases = 0;
    for (const BreakCase& c : BreakCases()) {
        if (c.hasControlOrSpace) {
            continue;
        }
        ++cases;
        std::vector<std::string> banners;
        bool lastHadWidth = false;
        for (const std::u32string& cluster : c.clusters) {
            const std::string text = Utf8(cluster);
            if (DrawnCharacters(text).empty()) {
                continue;
            }
            const bool hasWidth = TextWidth(text) > 0;
            if (banners.empty() || hasWidth || lastHadWidth) {
                banners.push_back(text);
            } else {
                banners.back() += text;
            }
            lastHadWidth = hasWidth;
        }
        std::string whole;
        for (const std::u32string& cluster : c.clusters) {
            whole += Utf8(cluster);
        }
        if (banners.empty()) {
            banners.push_back(whole);  // the one banner, of no width, of a text drawn as nothing
        }
        std::string expected;
        for (const std::string& banner : banners) {
            expected +=
                (expected.empty() ? "" : "\n") + Output({"--ink", "#", "--paper", ".", banner});
        }
        EXPECT_EQ(Output({"--ink", "#", "--paper", ".", "-w", "1", whole}), expected) << c.line;
    }
    EXPECT_EQ(cases, 359);
}

}  // namespace
}  // namespace kkuuk
