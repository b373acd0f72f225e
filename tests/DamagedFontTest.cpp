/*
 * Damages, replaces or cuts copies of the font and checks how drawing fails, or that it does not.
 * Each test puts its copy into a temporary Layout, then draws in one of two ways: in this process
 * through GlyphSource and BuildBanner, where a FontError is expected, or by starting the copied
 * companion program, where the exit status and the error text are checked. The helpers that read
 * the font's table directory find the bytes to damage, so that the rest of the file stays as it
 * was. RunOverTwoLines alone keeps the program running while the font changes under it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "BannerTesting.h"
#include "banner/internal/FontFace.h"
#include "banner/internal/GlyphSource.h"

// Handed to posix_spawn so that the child gets this process's environment. POSIX leaves it to the
// program to declare this variable.
extern char** environ;

// A damaged Galmuri11.ttf must stop a conversion with the file's name and FreeType's reason.
// These draw at 120 dpi, where the glyphs always come from the font file itself.
namespace kkuuk {
namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 120;
const fs::path kFont = fs::path(KKUUK_TEST_FONT_DIR) / "Galmuri11.ttf";

// Gives an empty string when the file cannot be opened, so a missing file looks the same as an
// empty one.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings a write error to light here instead of losing it in the destructor. A
    // failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(file.flush()) << path;
}

// A layout like an installation's: bin/kkuuk-banner finds share/kkuuk/fonts/Galmuri11.ttf.
class Layout {
public:
    // mkdtemp writes the unique name over the X's in place, so name holds the real path
    // afterwards. The program is copied in, but no font: each test must place its own at Font()
    // before it draws.
    Layout() {
        std::string name = (fs::temp_directory_path() / "kkuuk-font-XXXXXX").string();
        root_ = mkdtemp(name.data()) ? fs::path(name) : fs::path();
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "share/kkuuk/fonts");
        fs::copy_file(KKUUK_COMPANION_PROGRAM, Program());
    }
    ~Layout() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do. A symbolic link is removed itself, not what it points to, so the link to /dev/zero
        // does no harm.
        fs::remove_all(root_, ignored);
    }
    // A copy would own the same folder, and the first of the two to go would delete it under the
    // other.
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    fs::path Program() const { return root_ / "bin/kkuuk-banner"; }
    fs::path Font() const { return root_ / "share/kkuuk/fonts/Galmuri11.ttf"; }

private:
    fs::path root_;
};

// status is the exit status, 128 plus the signal number if a signal ended the program, or -1 if it
// never started.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program to its end with its output and error text sent to files in folder, which must
// exist. The arguments are taken by value because argv needs pointers to characters it may change.
// Standard input is not redirected, so the child shares this process's.
ProgramRun RunProgram(const fs::path& program, std::vector<std::string> arguments,
                      const fs::path& folder) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        // These pointers go into the strings themselves, so arguments must not change from here
        // until the child has started.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const fs::path out = folder / "out";
    const fs::path err = folder / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC lets a test run the program twice with the same folder without text from the first
    // run staying behind.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // The files are complete only once the child has ended, so the wait has to come before
        // they are read.
        waitpid(child, &status, 0);
        // Signal 11, for example, gives 139, which no test here can mistake for the expected 0 or
        // 1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// Cuts from just past the glyph locations to just before the glyph table ends, and within the
// tables after it.
class CutFont : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CutFont, StopsTheConversionNamingTheFile) {
    const Layout layout;
    // The view points into the temporary string from ReadFile, which lives until the end of this
    // whole statement, so it is still valid while WriteFile runs.
    WriteFile(layout.Font(), std::string_view(ReadFile(kFont)).substr(0, GetParam()));
    MemoryView view;
    view.AppendLine("earlier");
    try {
        GlyphSource glyphs(layout.Font().string());
        BuildBanner("즐", view, kDpi, glyphs);
        ADD_FAILURE() << "a font cut at " << GetParam() << " bytes drew a banner";
    } catch (const FontError& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("Cannot load font '" + layout.Font().string() + "': "))
            << error.what();
    }
    // A failed conversion must leave the view as it was: the line added before stays, and no part
    // of the new banner is added.
    EXPECT_EQ(view.Lines(), std::vector<std::string>{"earlier"});
}

TEST_P(CutFont, EndsTheCompanionWithExitOne) {
    const Layout layout;
    WriteFile(layout.Font(), std::string_view(ReadFile(kFont)).substr(0, GetParam()));
    const ProgramRun run = RunProgram(layout.Program(), {"--dpi", std::to_string(kDpi), "즐"},
                                      layout.Font().parent_path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(
        run.err.starts_with("kkuuk-banner: Cannot load font '" + layout.Font().string() + "': "))
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutFont,
                         ::testing::Values(210'000, 1'000'000, 3'000'000, 5'000'000, 5'200'000,
                                           5'376'000));

// The parameterized tests register under Cuts/CutFont, so this plain test can use the name CutFont
// without sharing their fixture. The message holds two reasons: the program's own account of the
// table, then FreeType's words in brackets.
TEST(CutFont, SaysWhichTableIsCutAndFreeTypesWords) {
    const Layout layout;
    WriteFile(layout.Font(), std::string_view(ReadFile(kFont)).substr(0, 5'000'000));
    try {
        GlyphSource glyphs(layout.Font().string());
        MemoryView view;
        BuildBanner("즐", view, kDpi, glyphs);
        ADD_FAILURE() << "the cut font drew a banner";
    } catch (const FontError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot load font '" + layout.Font().string() +
                      "': its GPOS table lies past the end of the file, which is cut short "
                      "(SFNT font table missing)");
    }
}

// bind creates the socket's file, and close leaves it in place, so something that is not a font
// remains at the path. The length check keeps room for the closing null that strcpy writes.
void BindSocket(const fs::path& path) {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path) << path;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    close(listener);
}

// What stands at the font's place is named with the system's reason, not the place tried last.
// What is not a file is refused without waiting on it, and a file far larger than any font
// before a byte of it is read (this one is 2 GB of holes).
TEST(UnreadableFont, IsNamedWithTheReason) {
    // Each entry puts something at the font's path and gives the reason expected for it. The first
    // link points to its own name, so following it ends in ELOOP. Opening the pipe to read would
    // wait for a writer that never comes. The cast in the last entry is needed because 2 << 30 is
    // 2147483648, one more than an int holds.
    const std::vector<std::pair<void (*)(const fs::path&), std::string>> cases = {
        {[](const fs::path& font) { fs::create_symlink(font.filename(), font); },
         std::strerror(ELOOP)},
        {[](const fs::path& font) { fs::create_directory(font); },
         "it is a folder, not a font file"},
        {[](const fs::path& font) { ASSERT_EQ(mkfifo(font.c_str(), 0600), 0); },
         "it is a named pipe, not a font file"},
        {BindSocket, "it is a socket, not a font file"},
        {[](const fs::path& font) { fs::create_symlink("/dev/zero", font); },
         "it is a device, not a font file"},
        {[](const fs::path& font) {
             WriteFile(font, "");
             fs::resize_file(font, std::uintmax_t{2} << 30);
         },
         "it holds 2147483648 bytes, more than the 33554432 a font file may hold"},
    };
    for (const auto& [place, reason] : cases) {
        // A fresh layout for each case, since the creating calls fail if something is already at
        // the path.
        const Layout layout;
        place(layout.Font());
        const ProgramRun run = RunProgram(layout.Program(), {"--dpi", "120", "즐"},
                                          layout.Font().parent_path().parent_path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "kkuuk-banner: Cannot load font '" + layout.Font().string() +
                               "': " + reason + "\n");
    }
}

// Reads size bytes, highest first: 01 02 gives 1 * 256 + 2 = 258. size must be at most 4, and the
// bytes must lie within the view. The cast to unsigned char keeps a byte such as FF from being
// widened to a negative number that would set the higher bits.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// Bytes counted from the start of the file, not from the end of the table directory.
struct TableRange {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// A font file starts with a 12-byte header, whose table count is at byte 4, followed by 16-byte
// entries with the tag first, the offset at 8 and the length at 12. The entry for i = 2 thus
// starts at byte 44, with its offset at 52 and its length at 56.
std::map<std::string, TableRange> Tables(std::string_view font) {
    std::map<std::string, TableRange> tables;
    for (std::uint32_t i = 0; i < BigEndian(font, 4, 2); ++i) {
        const std::size_t entry = 12 + 16 * i;
        tables[std::string(font.substr(entry, 4))] = {BigEndian(font, entry + 8, 4),
                                                      BigEndian(font, entry + 12, 4)};
    }
    return tables;
}

// Runs the companion at 120 dpi on two lines of standard input and calls between once it has
// written the first line's banner, for which it opened the font.
ProgramRun RunOverTwoLines(const Layout& layout, const std::function<void()>& between) {
    // Without this, writing to a child that has already ended would kill the whole test process.
    // With it, write returns an error and the EXPECT reports it.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    // Close-on-exec leaves the child only the copies made as its descriptors 0 and 1. If it also
    // held the write end of its own input, it would never see that input end.
    EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    const fs::path err = layout.Font().parent_path() / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = layout.Program().string();
    std::string dpi = "--dpi";
    std::string value = std::to_string(kDpi);
    char* argv[] = {program.data(), dpi.data(), value.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up the child's ends. While out[1] stayed open here, reading the output
    // would never come to an end.
    close(in[0]);
    close(out[1]);
    ProgramRun run;
    if (spawned != 0) {
        // posix_spawn returns the error number itself, so errno is not consulted.
        ADD_FAILURE() << "cannot run " << program << ": " << std::strerror(spawned);
        return run;
    }
    // Counts the lines in all the output so far, not just in this call, and stops early at the end
    // of the output or on an error. One read may bring in more than was asked for.
    const auto readUntil = [&](std::ptrdiff_t lines) {
        char buffer[4096];
        while (std::count(run.out.begin(), run.out.end(), '\n') < lines) {
            const ssize_t count = read(out[0], buffer, sizeof buffer);
            if (count <= 0) {
                return;
            }
            run.out.append(buffer, static_cast<std::size_t>(count));
        }
    };
    // The character is 3 bytes in UTF-8 and the newline 1, which makes 4; the two characters
    // written later make 7.
    EXPECT_EQ(write(in[1], "즐\n", 4), 4);
    // The first banner has 13 lines. Waiting for all of them makes sure that the font is in use
    // before it is changed, while the open input keeps the child running.
    readUntil(13);
    between();
    EXPECT_EQ(write(in[1], "꾸욱\n", 7), 7);
    close(in[1]);
    // No count of lines reaches PTRDIFF_MAX, so this reads to the end of the output. It must come
    // before waitpid, because a child blocked on a full pipe would never end.
    readUntil(PTRDIFF_MAX);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = ReadFile(err);
    return run;
}

// The font cut short or overwritten in place while a run goes on: the program draws from what it
// read and checked, where a mapping of the file would end it with SIGBUS or draw from the new
// bytes.
TEST(FontChangedMidRun, ChangesNoBanner) {
    const std::string intact = ReadFile(kFont);
    std::string zeroedWidths = intact;
    const TableRange hmtx = Tables(intact).at("hmtx");
    // Replacing the bytes with as many zeros keeps the file's length, so the offsets of the other
    // tables still hold.
    zeroedWidths.replace(hmtx.offset, hmtx.length, hmtx.length, '\0');
    const Layout reference;
    WriteFile(reference.Font(), intact);
    // The reference goes through the same two lines with nothing changed between them. Its 27
    // lines are the 13 of the first banner and 14 more after the second line.
    const ProgramRun expected = RunOverTwoLines(reference, [] {});
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_EQ(std::count(expected.out.begin(), expected.out.end(), '\n'), 27);

    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> changes = {
        {"cut", [](const fs::path& font) { fs::resize_file(font, 1000); }},
        {"overwritten in place",
         [&zeroedWidths](const fs::path& font) {
             // Opening for both reading and writing does not empty the file, so the new bytes go
             // over the old ones in the same file.
             std::fstream file(font, std::ios::in | std::ios::out | std::ios::binary);
             file.write(zeroedWidths.data(), static_cast<std::streamsize>(zeroedWidths.size()));
             ASSERT_TRUE(file.flush());
         }},
        {"replaced",
         [](const fs::path& font) {
             // The old file loses its name and a pipe takes its place, so a program that opened
             // the path again for the second line would not find a font.
             fs::remove(font);
             ASSERT_EQ(mkfifo(font.c_str(), 0600), 0);
         }},
    };
    for (const auto& [name, change] : changes) {
        const Layout layout;
        WriteFile(layout.Font(), intact);
        const auto& changeFont = change;  // a lambda cannot take a structured binding in C++20
        const ProgramRun run = RunOverTwoLines(layout, [&] { changeFont(layout.Font()); });
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(run.out, expected.out) << name;
    }
}

// The table directory stays whole while one table's contents are zeroed: FreeType opens such a
// font and, unchecked, draws blank banners, banners one sign wide or the wrong glyphs with it.
struct DamagedTableCase {
    std::string table;
    std::vector<std::string> arguments;
};

// GoogleTest finds this by argument lookup and prints the table's name as the case's parameter.
void PrintTo(const DamagedTableCase& damage, std::ostream* out) {
    *out << damage.table;
}

class DamagedTable : public ::testing::TestWithParam<DamagedTableCase> {};

TEST_P(DamagedTable, EndsTheCompanionWithExitOneNamingTheFile) {
    const Layout layout;
    std::string font = ReadFile(kFont);
    const TableRange range = Tables(font).at(GetParam().table);
    font.replace(range.offset, range.length, range.length, '\0');
    WriteFile(layout.Font(), font);
    const ProgramRun run =
        RunProgram(layout.Program(), GetParam().arguments, layout.Font().parent_path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(
        run.err.starts_with("kkuuk-banner: Cannot load font '" + layout.Font().string() + "': "))
        << run.err;
}

const std::vector<std::string> kAt120Dpi = {"--dpi", "120", "즐"};
const std::vector<std::string> kFallbackCharacter = {"佈"};  // Galmuri lacks it: the font opens

INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedTable,
    ::testing::Values(DamagedTableCase{"loca", kAt120Dpi}, DamagedTableCase{"hmtx", kAt120Dpi},
                      DamagedTableCase{"maxp", kAt120Dpi}, DamagedTableCase{"glyf", kAt120Dpi},
                      DamagedTableCase{"head", kAt120Dpi},
                      DamagedTableCase{"loca", kFallbackCharacter}),
    [](const auto& info) {
        // loca is tested twice, with different arguments, so the table's name alone would give two
        // tests the same name, which GoogleTest refuses.
        return info.param.table + (info.param.arguments == kAt120Dpi ? "At120Dpi" : "ForAFallback");
    });

TEST(DamagedTable, SaysTheContentsAreDamagedAndAnIntactCopyDraws) {
    const Layout layout;
    const std::string intact = ReadFile(kFont);
    WriteFile(layout.Font(), intact);
    // The intact copy is drawn first in the same layout, which shows that the failure below comes
    // from the zeroed table and not from the setup.
    const ProgramRun drawn = RunProgram(layout.Program(), kAt120Dpi, layout.Font().parent_path());
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(std::count(drawn.out.begin(), drawn.out.end(), '\n'), 13);

    std::string font = intact;
    const TableRange hmtx = Tables(font).at("hmtx");
    font.replace(hmtx.offset, hmtx.length, hmtx.length, '\0');
    WriteFile(layout.Font(), font);
    const ProgramRun run = RunProgram(layout.Program(), kAt120Dpi, layout.Font().parent_path());
    EXPECT_EQ(run.err, "kkuuk-banner: Cannot load font '" + layout.Font().string() +
                           "': its contents are damaged (the file is not the Galmuri11.ttf this "
                           "program was built with)\n");
}

// Galmuri with the outline of one glyph claiming 32,767 contours.
std::string FontWithBrokenGlyph(FT_UInt glyphIndex) {
    std::string font = ReadFile(kFont);
    std::map<std::string, std::uint32_t> tables;
    for (std::uint32_t i = 0; i < BigEndian(font, 4, 2); ++i) {
        tables[font.substr(12 + 16 * i, 4)] = BigEndian(font, 12 + 16 * i + 8, 4);
    }
    // The value 1 at byte 50 of head means that loca holds 4-byte offsets. Otherwise it holds
    // 2-byte halves of them: for glyph 10 the entry is at loca + 20, and a stored 300 means byte
    // 600 of glyf.
    const bool longOffsets = BigEndian(font, tables.at("head") + 50, 2) == 1;
    const std::uint32_t location = longOffsets
                                       ? BigEndian(font, tables.at("loca") + 4 * glyphIndex, 4)
                                       : 2 * BigEndian(font, tables.at("loca") + 2 * glyphIndex, 2);
    const std::size_t outline = tables.at("glyf") + location;
    // An outline starts with its contour count as a signed 16-bit number, and 7F FF is the
    // largest, 32767.
    font[outline] = '\x7F';
    font[outline + 1] = '\xFF';
    return font;
}

TEST(BrokenGlyph, StopsTheConversionNamingTheGlyphAndFile) {
    const Layout layout;
    FT_UInt jeul = 0;
    {
        const FreeTypeLibrary library;
        // The index is looked up in the intact font and holds for the damaged copy too, as only
        // two bytes of an outline differ. The face needs the library alive, and both are gone at
        // the end of this block.
        jeul = FT_Get_Char_Index(FontFace(library, kFont.string()).get(), U'즐');
    }
    WriteFile(layout.Font(), FontWithBrokenGlyph(jeul));
    GlyphSource glyphs(layout.Font().string());
    MemoryView view;
    // This text does not use the broken glyph, so it must draw: the damage shows only when that
    // glyph is needed.
    BuildBanner("꾸욱", view, kDpi, glyphs);
    try {
        // The good glyphs come first, so the failure strikes partway through the text.
        BuildBanner("꾸욱 즐", view, kDpi, glyphs);
        ADD_FAILURE() << "the broken glyph drew";
    } catch (const FontError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot draw glyph " + std::to_string(jeul) +
                                                 " of font '" + layout.Font().string() +
                                                 "' at 15 px: array allocation size too large");
    }
    // Taken after the failure and compared with a fresh drawing of the earlier text, which also
    // shows that the same GlyphSource still works after it has thrown.
    std::vector<std::string> kept = view.Lines();
    BuildBanner("꾸욱", view, kDpi, glyphs);
    EXPECT_EQ(kept, view.Lines()) << "the banner before the failure stays";
}

}  // namespace
}  // namespace kkuuk
