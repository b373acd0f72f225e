/*
 * Describes the options of kkuuk-banner as one compile-time table of names, help texts, npm
 * equivalents and setters. The strings that differ by platform are picked by the preprocessor
 * first, so the table below them is written once for all builds. Outside code reaches the entries
 * through the one accessor at the end. A setter turns the raw text of a value into a checked one
 * and stores it in the CompanionOptions it is handed, so the table itself keeps no state between
 * runs. Single-value options are overwritten by a later setter, while filters add up.
 */
#include "CompanionOptionTable.h"

#include <array>
#include <climits>

#include "OptionValues.h"
#include "system/CommandLine.h"

namespace kkuuk {
namespace {

// These headings are shared constants, so the options that name one stand under the same text. A
// new option belongs next to the others of its section, since the table's order is the order of
// the help.
constexpr std::string_view kSigns = Translatable("Signs and size:");
constexpr std::string_view kWidth = Translatable("Width and justification:");
constexpr std::string_view kFilters =
    Translatable("Filters, applied in the order given to each banner after wrapping:");
constexpr std::string_view kOthers = "";

// cmd keeps single quotes as part of an argument; its users quote with double ones.
#ifdef _WIN32
constexpr std::string_view kInkHelp = Translatable(
    "draw ink with the string S instead of \"■\"\n"
    "  kkuuk-banner --ink \"#\" --paper . 즐");
#else
constexpr std::string_view kInkHelp = Translatable(
    "draw ink with the string S instead of \"■\"\n"
    "  kkuuk-banner --ink '#' --paper . 즐");
#endif

// The engine for Node holds its glyphs at one resolution only.
#ifdef __EMSCRIPTEN__
constexpr std::string_view kPaperHelp = Translatable(
    "draw paper with the string S instead of \"□\"\n"
    "  kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱");
// The placeholder is the resolution itself here, as there is just one to give. It must not be
// empty, because an empty placeholder marks an option that takes no value.
constexpr std::string_view kDpiPlaceholder = "96";
constexpr std::string_view kDpiHelp = Translatable(
    "the screen resolution to draw at: this kkuuk-banner holds Galmuri11's\n"
    "glyphs at 96 dots per inch only (the native one draws at 72 to 480)");
#else
constexpr std::string_view kPaperHelp = Translatable(
    "draw paper with the string S instead of \"□\"\n"
    "  kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱\n"
    "(a sign is at most 64 bytes, which every emoji sequence fits)");
constexpr std::string_view kDpiPlaceholder = "N";
// The numbers in this text repeat the limits in the --dpi setter below, so both must change
// together.
constexpr std::string_view kDpiHelp = Translatable(
    "draw at a screen resolution of N dots per inch, 72 to 480 (default\n"
    "96); the font grows with it and rows below the 13th are cut off\n"
    "  kkuuk-banner --dpi 120 즐");
#endif

// Handles the value of one -F. The setter runs once for each -F, so this adds to the filters
// already there: crop:border followed by flip leaves crop, border, flip, which is also the order
// they are applied in.
void AddFilters(CompanionOptions& options, std::string_view chain) {
    // The word list counts only as the whole value. Inside a chain, as in crop:list, it goes to
    // ParseFilterChain, which throws a UsageError because no filter has that name.
    if (chain == "list") {
        options.listFilters = true;
        return;
    }
    // The chain is parsed to its end before the loop adds anything, so an unknown name throws with
    // options.filters unchanged. The pointers lead into the static vector of AllFilters and are
    // not owned here.
    for (const Filter* filter : ParseFilterChain(chain)) {
        options.filters.push_back(filter);
    }
}

// The array's length is deduced from the entries, so adding one needs no count to be changed.
// Designated initializers must follow the order of the fields in CompanionOption, and a field left
// out keeps its default, such as 0 for no short name. The setters are lambdas without captures,
// since only those convert to the plain function pointer in set; what they need must come through
// their parameters. Those of options without a value leave the last two parameters unnamed.
constexpr std::array kOptions{
    CompanionOption{.longName = "--ink",
                    .placeholder = "S",
                    .help = kInkHelp,
                    .section = kSigns,
                    .npm = "ink",
                    .set = [](auto& o, auto shown, auto value) { o.ink = Sign(shown, value); }},
    CompanionOption{.longName = "--paper",
                    .placeholder = "S",
                    .help = kPaperHelp,
                    .section = kSigns,
                    .npm = "paper",
                    .set = [](auto& o, auto shown, auto value) { o.paper = Sign(shown, value); }},
    CompanionOption{
        .longName = "--dpi",
        .placeholder = kDpiPlaceholder,
        .help = kDpiHelp,
        .section = kSigns,
        .npm = "dpi",
        .set = [](auto& o, auto shown, auto value) { o.dpi = WholeNumber(shown, value, 72, 480); }},
    CompanionOption{
        .longName = "--crlf",
        .help = Translatable("end lines with CR LF, as Windows programs expect (default: LF)\n"
                             "  kkuuk-banner --crlf 즐 > banner.txt"),
        .section = kSigns,
        .npm = "crlf",
        .set = [](auto& o, auto, auto) { o.crlf = true; }},
    CompanionOption{.shortName = 'w',
                    .longName = "--width",
                    .placeholder = "N",
                    .help = Translatable(
                        "wrap a long text into banners of at most N signs each, stacked with one\n"
                        "empty line between them; breaks fall at spaces, and a word wider than N\n"
                        "is split between characters; 0 (the default) never wraps\n"
                        "  kkuuk-banner -w 40 안녕하세요 여러분"),
                    .section = kWidth,
                    .npm = "width",
                    .set =
                        [](auto& o, auto shown, auto value) {
                            // INT_MAX is the upper limit because the field is an int, and 0 is let
                            // through as the value that never wraps.
                            o.width = WholeNumber(shown, value, 0, INT_MAX);
                            // Of --width and --termwidth the later one wins. Setting -t and then
                            // -w 40 ends with a width of 40 and terminalWidth false; the other way
                            // round, terminalWidth is true and the 40 stays in width.
                            o.terminalWidth = false;
                        }},
    CompanionOption{
        .shortName = 't',
        .longName = "--termwidth",
        .help = Translatable("take N from the terminal: its columns (COLUMNS, else the terminal's\n"
                             "own size) divided by the columns one sign takes\n"
                             "  kkuuk-banner -t 오늘도 좋은 하루"),
        .section = kWidth,
        .set = [](auto& o, auto, auto) { o.terminalWidth = true; }},
    CompanionOption{
        .longName = "--cell-width",
        .placeholder = "1|2",
        .help = Translatable(
            "columns one sign takes on screen; \"■\" and \"□\" are two columns wide in\n"
            "most Korean terminals and one elsewhere (default 2 when the locale's\n"
            "language is ko, ja or zh, else 1)\n"
            "  kkuuk-banner -t --cell-width 1 꾸욱 꾸욱"),
        .section = kWidth,
        .set = [](auto& o, auto shown,
                  auto value) { o.cellWidth = WholeNumber(shown, value, 1, 2); }},
    CompanionOption{
        .shortName = 'l',
        .longName = "--left",
        .help = Translatable("place wrapped banners at the left of N signs (the default)"),
        .section = kWidth,
        .npm = "align=left",
        .set = [](auto& o, auto, auto) { o.justification = Justification::Left; }},
    CompanionOption{
        .shortName = 'c',
        .longName = "--center",
        .help = Translatable("centre wrapped banners within N signs, padding with paper\n"
                             "  kkuuk-banner -w 60 -c 가운데 정렬"),
        .section = kWidth,
        .npm = "align=center",
        .set = [](auto& o, auto, auto) { o.justification = Justification::Center; }},
    CompanionOption{.shortName = 'r',
                    .longName = "--right",
                    .help = Translatable("place wrapped banners at the right of N signs"),
                    .section = kWidth,
                    .npm = "align=right",
                    .set = [](auto& o, auto, auto) { o.justification = Justification::Right; }},
    CompanionOption{
        .shortName = 'F',
        .longName = "--filter",
        .placeholder = "NAME",
        .help = Translatable("apply the filter NAME; chain several as crop:border or repeat -F\n"
                             "  kkuuk-banner -F crop:border 즐\n"
                             "  kkuuk-banner -F right 세로     (vertical, for phones)"),
        .section = kFilters,
        .npm = "filters",
        .set = [](auto& o, auto, auto value) { AddFilters(o, value); }},
    CompanionOption{.shortName = 'h',
                    .longName = "--help",
                    .help = Translatable("print this help and exit"),
                    .section = kOthers,
                    .set = [](auto& o, auto, auto) { o.help = true; }},
    CompanionOption{.longName = "--version",
                    .help = Translatable("print the version and exit"),
                    .section = kOthers,
                    .set = [](auto& o, auto, auto) { o.version = true; }},
};
// Runs in the compiler, so a table that breaks the rules of WellFormedOptionTable stops the build
// instead of failing at run time.
static_assert(WellFormedOptionTable<CompanionOption>(kOptions));

}  // namespace

// The span points at the constant array above, which lives as long as the program, so callers may
// keep it and need not free anything.
std::span<const CompanionOption> CompanionOptionTable() {
    return kOptions;
}

}  // namespace kkuuk
