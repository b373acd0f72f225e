/*
 * Checks the path of a message to the user: the languages are read from the environment, the
 * translation is found in a compiled catalogue, its placeholders are filled, and the text is
 * measured in columns and wrapped. Each step is tested alone, with the environment given as a map
 * and the catalogue read from the Korean .mo file.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "messages/DisplayWidth.h"
#include "messages/MoCatalogue.h"
#include "messages/Translation.h"
#include "messages/UserLanguages.h"

namespace kkuuk {
namespace {

TEST(FillPlaceholders, TakesArgumentsInTurnOrByNumber) {
    EXPECT_EQ(FillPlaceholders("cannot load '%s': %s", {"a.ttf", "gone"}),
              "cannot load 'a.ttf': gone");
    EXPECT_EQ(FillPlaceholders("%2$s에서 %1$s", {"하나", "둘"}), "둘에서 하나");
    // A numbered placeholder moves the turn on as well: after %2$s, the plain %s takes the third
    // argument.
    EXPECT_EQ(FillPlaceholders("%2$s, %s", {"a", "b", "c"}), "b, c");
    EXPECT_EQ(FillPlaceholders("100%% %s", {"done"}), "100% done");
    // What is not a placeholder, or names an argument there is not, stays as written.
    EXPECT_EQ(FillPlaceholders("%d %3$s %0$s %s%", {"a"}), "%d %3$s %0$s a%");
    // The number does not fit in 32 bits and must not wrap round to an argument that exists.
    EXPECT_EQ(FillPlaceholders("%99999999999$s", {"a"}), "%99999999999$s");
}

TEST(Translate, LeavesAMessageAsWrittenWhereNoCatalogueIsChosen) {
    EXPECT_EQ(Translate("out of memory"), "out of memory");
    EXPECT_EQ(Translate("line %s", {"2"}), "line 2");
}

// A file that cannot be opened gives an empty string, which MoCatalogue is expected to refuse with
// an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST(MoCatalogue, FindsTheTranslationsMsgfmtCompiled) {
    const std::string bytes = ReadFile(KKUUK_LOCALE_DIR "/ko/LC_MESSAGES/kkuuk.mo");
    const MoCatalogue catalogue(bytes);
    EXPECT_EQ(catalogue.Find("out of memory"), "메모리가 부족합니다");
    EXPECT_EQ(catalogue.Find("line %s"), "%s번째 줄");
    EXPECT_EQ(catalogue.Find("not a message of kkuuk"), std::nullopt);
    // The header is the empty message's translation, not a message.
    EXPECT_EQ(catalogue.Find(""), std::nullopt);
}

TEST(MoCatalogue, RefusesWhatIsNotACatalogueOrPointsPastItsEnd) {
    const std::string bytes = ReadFile(KKUUK_LOCALE_DIR "/ko/LC_MESSAGES/kkuuk.mo");
    std::string pastItsEnd = bytes;
    pastItsEnd[12] = '\xff';  // the table of originals
    std::string longString = bytes;
    // Reads only the lowest byte of a little-endian offset, so the table has to start below 256.
    const std::size_t originals = static_cast<unsigned char>(bytes[12]);
    // Sets the highest of the four length bytes, which makes the length at least 0x7F000000, far
    // more than the file holds.
    longString[originals + 3] = '\x7f';  // the first original's length
    // In turn: nothing, a magic number cut one byte short, no magic number, a catalogue cut after
    // 40 bytes, and the two changed above.
    for (const std::string& damaged :
         {std::string(), std::string("\xde\x12\x04"), std::string(24, 'x'), bytes.substr(0, 40),
          pastItsEnd, longString}) {
        // With parentheses this would declare a variable named damaged instead of building a
        // catalogue from it.
        EXPECT_THROW(MoCatalogue{damaged}, std::runtime_error) << damaged.size();
    }
}

TEST(LanguagesFromEnvironment, FollowsThePosixOrderAndIgnoresLanguageUnderC) {
    using Environment = std::map<std::string, std::string>;
    // The first non-empty one of LC_ALL, LC_MESSAGES and LANG gives the locale, and its encoding
    // and modifier are cut off: ko_KR.eucKR@x gives ko_KR. LANGUAGE replaces that language, but
    // not where the locale is C or C.UTF-8.
    const struct {
        Environment environment;
        std::vector<std::string> languages;
    } cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, {"ko_KR"}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, {"ko_KR"}},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, {}},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "ko"}}, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ko:en"}}, {"ko", "en"}},
        {{{"LC_ALL", ""}, {"LANG", "ko_KR.eucKR@x"}}, {"ko_KR"}},
        {{}, {}},
    };
    for (const auto& testCase : cases) {
        const Environment& environment = testCase.environment;
        // Answers as getenv does, with null for an unset variable and "" for an empty one, so the
        // row with an empty LC_ALL differs from one without it.
        const auto variable = [&](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(LanguagesFromEnvironment(variable), testCase.languages);
    }
}

TEST(DisplayWidth, AgreesWithTheCLibraryButTakesTheSquaresAsWide) {
    // mbsrtowcs and wcswidth both follow LC_CTYPE, so the comparison needs a UTF-8 locale.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (const std::string_view text :
         {"kkuuk-banner", "꾸욱 즐", "각", "佈 (U+4F48)", "🟥⬜", "e\u0301", "ｶﾅ", "中文"}) {
        // A character takes at least one byte, so the byte count is room enough. ASCII text fills
        // it without a terminator, which is why wcswidth is given the count.
        std::wstring wide(text.size(), L'\0');
        std::mbstate_t state{};
        const char* bytes = text.data();
        const std::size_t count = std::mbsrtowcs(wide.data(), &bytes, wide.size(), &state);
        ASSERT_NE(count, static_cast<std::size_t>(-1)) << text;
        EXPECT_EQ(static_cast<int>(DisplayWidth(text)), wcswidth(wide.c_str(), count)) << text;
    }
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(DisplayWidth("■□"), 4U);
    EXPECT_EQ(DisplayWidth("a\xff\xe2\x96" "b"), 5U);  // bytes of no whole character: one each
}

TEST(LayOutText, WrapsParagraphsByColumnsAndKeepsExamples) {
    // The first line is exactly 4 + 1 + 4 = 9 columns wide.
    EXPECT_EQ(WrapToWidth("가나 다라 마", 9), (std::vector<std::string>{"가나 다라", "마"}));
    // A word wider than the line, here 14 columns against 4, is not broken.
    EXPECT_EQ(WrapToWidth("가나다라마바사 a", 4),
              (std::vector<std::string>{"가나다라마바사", "a"}));
    EXPECT_EQ(WrapToWidth("", 4), std::vector<std::string>{""});
    // The first two lines are joined and wrapped again, while the indented one stays whole at 17
    // columns.
    EXPECT_EQ(LayOutText("one two\nthree four\n  kkuuk-banner 즐\nfive\n", 10),
              (std::vector<std::string>{"one two", "three four", "  kkuuk-banner 즐", "five"}));
    EXPECT_EQ(LayOutText("a b\n\nc", 80), (std::vector<std::string>{"a b", "", "c"}));
}

}  // namespace
}  // namespace kkuuk
