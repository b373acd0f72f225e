/*
 * Builds the help text from the option table, the filter list and a few fixed paragraphs, each
 * translated when the help is asked for. CompanionHelp puts the usage and introduction first, then
 * the options under their section headings, then the closing sections through AppendSection. The
 * one layout passed to all of them keeps widths and columns alike. Platform conditions choose the
 * wording of two paragraphs at compile time.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "CompanionOptionTable.h"
#include "CompanionOptions.h"
#include "Filters.h"
#include "messages/DisplayWidth.h"
#include "messages/Translation.h"
#include "system/CommandLine.h"

namespace kkuuk {
namespace {

// Each is Translatable; its lines are laid out anew by display width (LayOutText).
constexpr std::string_view kUsage = Translatable("Usage: kkuuk-banner [OPTIONS] [TEXT...]");
constexpr std::string_view kIntroduction = Translatable(
    R"(Prints TEXT as a banner of 13 lines of squares: "■" where the pixel font draws ink, "□" where
it leaves paper. The words of TEXT are joined by single spaces. Without TEXT, every line of
standard input becomes a banner of its own, one empty line between two banners.
)");

#ifdef __EMSCRIPTEN__
// The WebAssembly build carries its own glyphs, so this text lists them where the native one
// speaks of installed fonts.
constexpr std::string_view kGlyphs = Translatable(
    R"(This is kkuuk-banner for Node, the engine compiled to WebAssembly; it prints the bytes the
native program prints. It holds the glyphs of Galmuri11, code page 949 and the faces of a
stock Debian 12, each as the native program draws it there; any other character is printed as
the font's missing-glyph box, and a warning on standard error names it.
)");
#else
constexpr std::string_view kGlyphs = Translatable(
    R"(A character no installed font can draw is printed as the font's missing-glyph box, and a
warning on standard error names it.
)");
#endif

// The statuses named here have to agree with the kExit constants that RunCompanion returns.
constexpr std::string_view kExitStatus = Translatable(
    R"(Exit status: 0 on success, 1 when a text is not valid UTF-8 (that banner is skipped, the others
are printed), the font cannot be used, or standard input cannot be read or standard output
written, 2 for a usage error.
)");

// The console reads typed text as characters and other input in its code page unless it is
// UTF-8.
#ifdef _WIN32
constexpr std::string_view kInputRule = Translatable(
    R"(Standard input: a console is read as typed, a line ending a text, and Ctrl+Z at the start
of a line ends the input. A pipe or file that begins with a UTF-16 byte-order mark (Notepad's
"Unicode", the files of Windows PowerShell 5.1's > and Out-File) is read as UTF-16. Otherwise a
line that is not UTF-8 is read in the console's input code page (chcp; 949 on Korean Windows),
or without a console in the system's ANSI code page. Windows PowerShell 5.1 pipes text to a
program in $OutputEncoding, ASCII unless set, where Hangul becomes "?"; first
  $OutputEncoding = [Text.UTF8Encoding]::new($false)
makes it send UTF-8. /? prints this help.
)");
#else
constexpr std::string_view kInputRule = "";
#endif

// Shared by the table's entries and the extra filter entry, so that their descriptions line up.
constexpr HelpLayout kLayout{.column = 22};

// text in the user's language, laid out within the help's width after an empty line.
void AppendSection(std::string& help, std::string_view text) {
    // Returning before the empty line is added keeps a section without text from leaving a gap in
    // the help.
    if (text.empty()) {
        return;
    }
    help += '\n';
    for (const std::string& line : LayOutText(Translate(text), kLayout.width)) {
        help += line;
        help += '\n';
    }
}

std::string FilterNames() {
    std::string names;
    for (const Filter& filter : AllFilters()) {
        // The separator goes before each name but the first, so "crop" and "flip" give "crop,
        // flip" with nothing to trim.
        names += names.empty() ? "" : ", ";
        names += filter.name;
    }
    return names;
}

}  // namespace

std::string CompanionHelp() {
    std::string help = Translate(kUsage);
    help += '\n';
    // Not done through AppendSection, which would put an empty line between the usage and the
    // introduction.
    for (const std::string& line : LayOutText(Translate(kIntroduction), kLayout.width)) {
        help += line;
        help += '\n';
    }
    // Null until the first option, so that even a first section with an empty name counts as new.
    // Options of one section must stand together in the table, or its heading would be printed
    // again.
    const std::string_view* section = nullptr;
    for (const CompanionOption& option : CompanionOptionTable()) {
        if (section == nullptr || *section != option.section) {
            section = &option.section;
            help += '\n';
            // A section without a name is set apart by the empty line alone.
            if (!section->empty()) {
                help += Translate(*section);
                help += '\n';
            }
        }
        AppendHelpEntry(help, OptionNames(option, kLayout), option.help, kLayout);
        // Listing the filters has no entry in the table under a name of its own; it is added right
        // after --filter, with names taken from AllFilters so that the help follows that list.
        if (option.longName == "--filter") {
            AppendHelpEntry(help, "-F list", Translate("list the filters: %s", {FilterNames()}),
                            kLayout);
        }
    }
    AppendSection(help, kGlyphs);
    AppendSection(help, kExitStatus);
    AppendSection(help, kInputRule);
    return help;
}

}  // namespace kkuuk
