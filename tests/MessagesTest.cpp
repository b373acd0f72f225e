/*
 * Runs the built programs as child processes and compares their exit status and exact standard
 * error under a Korean and a plain C environment. Most cases are rows of a table that one
 * parameterised test runs in both languages; the font error needs a temporary installation, which
 * FolderForFont builds and removes. The help text is measured in terminal columns instead of being
 * compared whole. The locale of the test process matters for that measuring alone, since the
 * children get theirs from the environment passed to RunProcess.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "CompanionProcess.h"

// The companion's main messages as a user reads them, in Korean under a Korean locale and as
// they always were under C, which scripts read.
namespace kkuuk::testing {
namespace {

namespace fs = std::filesystem;

// An installation's layout, bin/kkuuk-banner beside share/kkuuk/fonts and share/locale, with
// a folder where the font should be.
class FolderForFont {
public:
    FolderForFont() {
        std::string name = (fs::temp_directory_path() / "kkuuk-messages-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X characters, so it needs
        // the string's own writable buffer.
        root_ = mkdtemp(name.data()) ? fs::path(name) : fs::path();
        fs::create_directories(root_ / "bin");
        // Makes a folder at the very path of the font file. This also creates share, without which
        // the link to the locales below could not be made.
        fs::create_directories(Font());
        // A copy inside the layout, because the message expected later names the font at this
        // layout's path.
        fs::copy_file(KKUUK_COMPANION_PROGRAM, Program());
        fs::create_directory_symlink(KKUUK_LOCALE_DIR, root_ / "share/locale");
    }
    ~FolderForFont() {
        std::error_code ignored;
        // The error_code form reports failure without throwing, which a destructor must not do.
        // The link to the locales is removed as a link, and the folder it points to is left alone.
        fs::remove_all(root_, ignored);
    }
    // A copy's destructor would remove the folder while the first object still uses it.
    FolderForFont(const FolderForFont&) = delete;
    FolderForFont& operator=(const FolderForFont&) = delete;

    fs::path Program() const { return root_ / "bin/kkuuk-banner"; }
    fs::path Font() const { return root_ / "share/kkuuk/fonts/Galmuri11.ttf"; }

private:
    fs::path root_;
};

// Gives a descriptor from which text can be read as from a file, without a name on disk. It has to
// be passed on or closed by the caller.
int Input(std::string_view text) {
    const int fd = memfd_create("in", MFD_CLOEXEC);
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // Writing left the offset at the end, where a reader would find nothing.
    lseek(fd, 0, SEEK_SET);
    return fd;
}

struct MessageCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    bool fullOutput;  // standard output is /dev/full
    int status;
    // The whole of standard error, compared exactly, line ends included.
    std::string english;
    std::string korean;
};

// GoogleTest finds this by argument type and prints the name for a parameter instead of its raw
// bytes.
void PrintTo(const MessageCase& message, std::ostream* out) {
    *out << message.name;
}

// An entry without an equals sign removes the variable. LANGUAGE has to go because gettext prefers
// it to LC_ALL when it picks a translation. LOCPATH makes the C library look for its locales in
// the tests' own folder.
const std::vector<std::string> kKorean{"LC_ALL=ko_KR.UTF-8", "LANG", "LANGUAGE",
                                       "LOCPATH=" KKUUK_TEST_LOCALES};
const std::vector<std::string> kPlain{"LC_ALL=C", "LANG=C", "LANGUAGE"};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, AreKoreanUnderAKoreanLocaleAndAsBeforeUnderC) {
    const MessageCase& message = GetParam();
    for (const auto& [environment, expected] :
         {std::pair{kKorean, message.korean}, std::pair{kPlain, message.english}}) {
        // Made anew for each environment: the first run reads the input to its end, and a
        // descriptor shared by both would leave the second nothing.
        ProcessRun run{message.arguments, Input(message.input)};
        run.handOverIn = true;
        if (message.fullOutput) {
            // Every write to /dev/full fails with "no space left on device", which brings about
            // the write error without filling a disk.
            run.out = open("/dev/full", O_WRONLY | O_CLOEXEC);
        }
        const ProcessResult result = RunProcess(KKUUK_COMPANION_PROGRAM, run, environment);
        if (message.fullOutput) {
            close(run.out);
        }
        EXPECT_EQ(result.status, message.status) << environment.front();
        EXPECT_EQ(result.err, expected) << environment.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Companion, Messages,
    ::testing::Values(
        MessageCase{"UsageError",
                    {"--width", "넓게"},
                    "",
                    false,
                    2,
                    "kkuuk-banner: option --width takes a whole number of 0 or more, not '넓게'\n"
                    "kkuuk-banner: try 'kkuuk-banner --help'\n",
                    "kkuuk-banner: 잘못된 값 '넓게': --width 옵션에는 0 이상의 정수가 필요합니다\n"
                    "kkuuk-banner: 'kkuuk-banner --help'로 도움말을 볼 수 있습니다\n"},
        MessageCase{"UnknownOption",
                    {"--bogus"},
                    "",
                    false,
                    2,
                    "kkuuk-banner: unknown option '--bogus'\n"
                    "kkuuk-banner: try 'kkuuk-banner --help'\n",
                    "kkuuk-banner: 인식할 수 없는 옵션 '--bogus'\n"
                    "kkuuk-banner: 'kkuuk-banner --help'로 도움말을 볼 수 있습니다\n"},
        MessageCase{"InvalidUtf8",
                    {},
                    "즐\n\xff\n",
                    false,
                    1,
                    "kkuuk-banner: line 2: invalid UTF-8 at byte offset 0\n",
                    "kkuuk-banner: 2번째 줄: 바이트 오프셋 0에 올바르지 않은 UTF-8이 있습니다\n"},
        MessageCase{"MissingGlyph",
                    {"\u0E01"},
                    "",
                    false,
                    0,
                    "kkuuk-banner: text: no font has '\u0E01' (U+0E01); it is drawn as a box\n",
                    "kkuuk-banner: 텍스트: '\u0E01'(U+0E01) 글자가 있는 글꼴이 없어 빈 상자로 "
                    "그립니다\n"},
        MessageCase{"WriteError",
                    {"즐"},
                    "",
                    true,
                    1,
                    "kkuuk-banner: cannot write standard output: No space left on device\n",
                    "kkuuk-banner: 표준 출력에 쓸 수 없습니다: 장치에 남은 공간이 없음\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Messages, OfAFontThatCannotBeUsedAreKoreanUnderAKoreanLocale) {
    const FolderForFont layout;
    const std::string font = layout.Font().string();
    for (const auto& [environment, expected] :
         {std::pair{kKorean, "kkuuk-banner: '" + font +
                                 "' 글꼴을 불러올 수 없습니다: 글꼴 파일이 "
                                 "아니라 폴더입니다\n"},
          std::pair{kPlain, "kkuuk-banner: Cannot load font '" + font +
                                "': it is a folder, not a font file\n"}}) {
        // At 120 dpi the glyphs are not of the built-in strike's size, so the font has to be
        // opened. At 96 dpi 즐 could be drawn without it and the folder would go unnoticed.
        const ProcessResult result =
            RunProcess(layout.Program().string(), {{"--dpi", "120", "즐"}, kClosed}, environment);
        EXPECT_EQ(result.status, 1) << environment.front();
        EXPECT_EQ(result.err, expected) << environment.front();
    }
}

// Measured by the C library's wcwidth under a UTF-8 locale, where Hangul takes two columns.
std::size_t TerminalColumns(const std::string& line) {
    std::mbstate_t state{};
    // A character takes at least one byte, so as many places as the line has bytes are enough.
    std::wstring wide(line.size(), L'\0');
    const char* bytes = line.c_str();
    // The count leaves out the terminator. For "가a", four bytes become two characters, which
    // wcswidth then measures as three columns.
    const std::size_t count = std::mbsrtowcs(wide.data(), &bytes, wide.size(), &state);
    EXPECT_NE(count, static_cast<std::size_t>(-1)) << line;
    const int columns = wcswidth(wide.c_str(), count);
    // wcswidth gives -1 when a character cannot be printed, a control character for instance;
    // without this check the cast below would turn it into a huge width.
    EXPECT_GE(columns, 0) << line;
    return static_cast<std::size_t>(columns);
}

TEST(Messages, HelpFitsEightyColumnsInKoreanAndInEnglish) {
    // The conversion in TerminalColumns follows this process's locale, and under plain C it would
    // not read Hangul as UTF-8. It is set back to C at the end for the tests that follow.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (const auto& [environment, usage] :
         {std::pair{kKorean, "사용법: kkuuk-banner [옵션] [TEXT...]"},
          std::pair{kPlain, "Usage: kkuuk-banner [OPTIONS] [TEXT...]"}}) {
        const ProcessResult result =
            RunProcess(KKUUK_COMPANION_PROGRAM, {{"--help"}, kClosed}, environment);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.out.starts_with(std::string(usage) + "\n")) << result.out;
        // Kept for each language separately, so a narrow text in one cannot hide behind the other.
        std::size_t widest = 0;
        for (std::size_t start = 0; start < result.out.size();) {
            const std::size_t end = result.out.find('\n', start);
            const std::string line = result.out.substr(start, end - start);
            EXPECT_LE(TerminalColumns(line), 80U) << environment.front() << ": " << line;
            widest = std::max(widest, TerminalColumns(line));
            start = end + 1;
        }
        // The paragraphs are filled, not broken early.
        EXPECT_GE(widest, 76U) << environment.front();
    }
    std::setlocale(LC_CTYPE, "C");
}

#ifdef KKUUK_WINDOW_PROGRAM
TEST(Messages, OfTheWindowWithoutADisplayAreKoreanUnderAKoreanLocale) {
    // Taken by value, as the loop adds entries to the environment; kKorean and kPlain stay
    // unchanged for other tests.
    for (auto [environment, expected] :
         {std::pair{kKorean,
                    "kkuuk: 디스플레이를 열 수 없습니다: WAYLAND_DISPLAY와 DISPLAY가 모두 "
                    "설정되지 않았습니다\n"},
          std::pair{
              kPlain,
              "kkuuk: cannot open a display: neither WAYLAND_DISPLAY nor DISPLAY is set\n"}}) {
        // Names without values, so all three are removed. QT_QPA_PLATFORM could otherwise choose a
        // Qt platform that needs no display, and the program would start instead of reporting the
        // error.
        environment.insert(environment.end(), {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        const ProcessResult result = RunProcess(KKUUK_WINDOW_PROGRAM, {{}, kClosed}, environment);
        EXPECT_EQ(result.status, 1) << environment.front();
        EXPECT_EQ(result.err, expected) << environment.front();
    }
}
#endif

}  // namespace
}  // namespace kkuuk::testing
