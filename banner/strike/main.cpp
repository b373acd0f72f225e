// kkuuk-strike: rasterises Galmuri11's glyphs once, at build time, into the glyph strike that
// kkuuk's programs draw from instead of opening and parsing the font on every start.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Repertoire.h"
#include "banner/internal/FallbackFonts.h"
#include "banner/internal/FontError.h"
#include "banner/internal/FontFiles.h"
#include "banner/internal/GlyphSource.h"
#include "banner/internal/StrikeWriter.h"
#include "banner/internal/TextMetrics.h"
#include "banner/internal/TextUnits.h"
#include "messages/Translation.h"
#include "system/CommandLine.h"

namespace kkuuk {
namespace {

constexpr std::string_view kIntroduction =
    R"(Usage: kkuuk-strike [OPTION]... --output FILE
Rasterises Galmuri11's glyphs at 12 pixels to the em, its size at 96 dpi, with FreeType
exactly as kkuuk draws them, and writes them to FILE as a glyph strike.

)";

constexpr std::string_view kExitStatus = R"(
It prints one line of figures on success. Exit status: 0 on success, 1 on failure,
2 on a bad command line.
)";

// What the command line asked for. An empty string stands for an option not given, and Run then
// uses a default or skips that step.
struct Options {
    std::string output;
    std::string font;
    bool codePage949 = false;
    bool fallbackFaces = false;
    std::string fontsConf;
    std::string missing;
    bool help = false;
};

// One row of the option table, read both by the parser and by Help. A shortName of 0 means the
// option has only its long name, and the rows that take no value leave placeholder empty.
struct StrikeOption {
    char shortName = 0;
    std::string_view longName;
    std::string_view placeholder;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table must capture nothing; each writes one
    // field of the options it is handed.
    void (*set)(Options& options, std::string_view shown, std::string_view value);
};

constexpr std::array kOptions{
    StrikeOption{'o', "--output", "FILE",
                 "write the strike to FILE (replaced whole, or left as it was on error)",
                 [](auto& o, auto, auto file) { o.output = file; }},
    StrikeOption{0, "--font", "FILE",
                 "the Galmuri11.ttf to rasterise (default: the one kkuuk uses)",
                 [](auto& o, auto, auto file) { o.font = file; }},
    StrikeOption{0, "--cp949", "",
                 "hold every character of code page 949 too, drawn as kkuuk draws it:\n"
                 "from the installed faces fontconfig finds where Galmuri lacks one,\n"
                 "else as the missing-glyph box, which the strike then records",
                 [](auto& o, auto, auto) { o.codePage949 = true; }},
    StrikeOption{0, "--fallback-faces", "",
                 "hold every character the faces fontconfig offers map too, drawn\n"
                 "as kkuuk draws it (what still draws as the box is left out)",
                 [](auto& o, auto, auto) { o.fallbackFaces = true; }},
    StrikeOption{0, "--fonts-conf", "FILE", "find those faces with this fontconfig configuration",
                 [](auto& o, auto, auto file) { o.fontsConf = file; }},
    StrikeOption{0, "--missing", "FILE",
                 "list the characters drawn as the missing-glyph box in FILE,\n"
                 "one U+XXXX a line",
                 [](auto& o, auto, auto file) { o.missing = file; }},
    StrikeOption{'h', "--help", "", "show this help and exit",
                 [](auto& o, auto, auto) { o.help = true; }},
};
static_assert(WellFormedOptionTable<StrikeOption>(kOptions));

// Built from the same table that Parse reads, so an option added there appears in the help without
// a change here.
std::string Help() {
    constexpr HelpLayout layout{.column = 25, .alignLongNames = true};
    std::string help(kIntroduction);
    for (const StrikeOption& option : kOptions) {
        AppendHelpEntry(help, OptionNames(option, layout), option.help, layout);
    }
    help += kExitStatus;
    return help;
}

// Ends the process with status 2, so code after a call to it in Parse is not reached.
[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "kkuuk-strike: " << problem << "\n"
              << Translate("Try 'kkuuk-strike --help'.") << "\n";
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options options;
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        // The setters fill options during this call; what comes back is the words that belong to
        // no option, and this program takes none.
        const std::vector<std::string> words =
            CommandLine<Options, StrikeOption>(kOptions, options).Parse(arguments);
        if (!words.empty()) {
            Usage(Translate("unknown argument '%s'", {words.front()}));
        }
    } catch (const UsageError& error) {
        Usage(error.what());
    }
    // Comes before the check for an output file, so that --help works on its own.
    if (options.help) {
        std::cout << Help();
        std::exit(0);
    }
    if (options.output.empty()) {
        Usage(Translate("no --output file given"));
    }
    return options;
}

// Written beside the target and renamed over it, so that a failure never leaves half a file.
void WriteFile(const std::string& path, std::string_view content) {
    // In the target's own folder, so the rename stays within one file system, where it can replace
    // the target in one step.
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closed before the test because buffered bytes may fail only when they are flushed. The
        // same test catches a file that could not be opened, since the stream stays failed.
        file.close();
        if (!file) {
            std::filesystem::remove(temporary);
            throw std::runtime_error(Translate("Cannot write '%s'", {path}));
        }
    }
    std::error_code error;
    // The overload with an error code does not throw on failure, which leaves the chance to remove
    // the temporary file before reporting.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary);
        throw std::runtime_error(Translate("Cannot write '%s': %s", {path, error.message()}));
    }
}

// Every drawn character the fallback faces map. A face that cannot be opened is passed over,
// as kkuuk passes it over when it looks for a face.
std::set<char32_t> FallbackRepertoire() {
    std::set<char32_t> characters;
    FallbackFonts fallback;
    for (const FallbackFace& face : fallback.Faces()) {
        // Inside the loop, so one unreadable face costs only its own characters. FontRepertoire
        // returns a finished set or throws, so a face that fails adds nothing.
        try {
            for (const char32_t c : FontRepertoire(face.file, face.index)) {
                if (IsDrawn(c)) {
                    characters.insert(c);
                }
            }
        } catch (const FontError&) {
        }
    }
    return characters;
}

// Gathers the characters in two sets, draws each through one GlyphSource, then encodes and writes
// the strike. Those in the first set are held even when they come out as the missing-glyph box;
// those in drawnOnly are dropped in that case. Failures leave as exceptions, which main turns into
// status 1.
int Run(const Options& options) {
    if (!options.fontsConf.empty()) {
        // Fontconfig looks for a relative name in its own folder, not in the current one.
        const std::string path = std::filesystem::absolute(options.fontsConf).string();
        // Set before the fallback faces are listed and before any glyph is drawn, because
        // fontconfig reads the variable when it loads its configuration.
        setenv("FONTCONFIG_FILE", path.c_str(), 1);
    }
    const std::string font = options.font.empty() ? MainFontPath() : options.font;
    std::set<char32_t> characters = FontRepertoire(font);
    if (options.codePage949) {
        // Characters the font already maps stay behind in the temporary set, so each is held once.
        characters.merge(CodePage949Repertoire());
    }
    // Held only where a face draws them: fontconfig may leave a mapped character out.
    std::set<char32_t> drawnOnly;
    if (options.fallbackFaces) {
        // Both sets are sorted by code point, as set_difference requires. With A and B in
        // characters and B and C in the fallback set, only C is added, so a character already
        // chosen keeps the rule of the first set.
        std::ranges::set_difference(FallbackRepertoire(), characters,
                                    std::inserter(drawnOnly, drawnOnly.end()));
    }

    GlyphSource glyphs(font);
    const int pixelsPerEm = kFontPixelsAtDefaultDpi;
    // The metrics and the box are taken at the same pixel size as the glyphs below, since one
    // strike holds them together.
    StrikeContents contents{pixelsPerEm,
                            glyphs.Ascender(pixelsPerEm),
                            glyphs.Descender(pixelsPerEm),
                            glyphs.MissingGlyph(pixelsPerEm),
                            {}};
    std::string missing;
    for (const char32_t c : characters) {
        const Glyph& glyph = glyphs.GlyphFor(c, pixelsPerEm);
        contents.glyphs.emplace(c, glyph);
        if (glyph.missing) {
            // The longest line an unsigned value can give is U+ with eight hex digits, a newline
            // and the closing zero, 12 bytes in all. Shorter values are padded to four digits:
            // 0x41 becomes U+0041.
            char line[16];
            std::snprintf(line, sizeof line, "U+%04X\n", static_cast<unsigned>(c));
            missing += line;
        }
    }
    for (const char32_t c : drawnOnly) {
        // A character that still draws as the box is left out of the strike and of the missing
        // list too.
        if (const Glyph& glyph = glyphs.GlyphFor(c, pixelsPerEm); !glyph.missing) {
            contents.glyphs.emplace(c, glyph);
        }
    }

    const std::vector<std::uint8_t> bytes = EncodeStrike(contents);
    WriteFile(options.output, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!options.missing.empty()) {
        // Written after the strike, so if this fails the new strike is already in place though the
        // exit status is 1. With nothing missing the file is still written, empty.
        WriteFile(options.missing, missing);
    }
    // Each missing character added one line to the list, so counting newlines counts the
    // characters.
    std::cout << options.output << ": " << contents.glyphs.size() << " characters, "
              << std::count(missing.begin(), missing.end(), '\n')
              << " of them drawn as the missing-glyph box, " << bytes.size() << " bytes\n";
    return 0;
}

}  // namespace
}  // namespace kkuuk

int main(int argc, char** argv) {
    // Comes first so that the messages Parse may print are already in the user's language.
    kkuuk::UseUserLanguage();
    // Outside the try block: Parse reports a bad command line itself and exits with 2, apart from
    // the 1 given for a failed run.
    const kkuuk::Options options = kkuuk::Parse(argc, argv);
    try {
        return kkuuk::Run(options);
    } catch (const std::exception& error) {
        std::cerr << "kkuuk-strike: " << error.what() << '\n';
        return 1;
    }
}
