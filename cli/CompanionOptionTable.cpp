#include "CompanionOptionTable.h"

#include <array>

namespace kkuuk {
namespace {

constexpr std::string_view kSigns = "Signs and size:";
constexpr std::string_view kWidth = "Width and justification:";
constexpr std::string_view kFilters =
    "Filters, applied in the order given to each banner after wrapping:";
constexpr std::string_view kOthers = "";

// cmd keeps single quotes as part of an argument; its users quote with double ones.
#ifdef _WIN32
#define KKUUK_QUOTED_HASH "\"#\""
#else
#define KKUUK_QUOTED_HASH "'#'"
#endif

constexpr std::array kOptions{
    CompanionOption{0, "--ink", "S",
                    "draw ink with the string S instead of \"■\"\n"
                    "  kkuuk-banner --ink " KKUUK_QUOTED_HASH " --paper . 즐",
                    kSigns},
#ifdef __EMSCRIPTEN__
    CompanionOption{0, "--paper", "S",
                    "draw paper with the string S instead of \"□\"\n"
                    "  kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱",
                    kSigns},
    // The engine for Node holds its glyphs at one resolution only.
    CompanionOption{0, "--dpi", "96",
                    "the screen resolution to draw at: this kkuuk-banner holds Galmuri11's\n"
                    "glyphs at 96 dots per inch only (the native one draws at 72 to 480)",
                    kSigns},
#else
    CompanionOption{0, "--paper", "S",
                    "draw paper with the string S instead of \"□\"\n"
                    "  kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱\n"
                    "(a sign is at most 64 bytes, which every emoji sequence fits)",
                    kSigns},
    CompanionOption{0, "--dpi", "N",
                    "draw at a screen resolution of N dots per inch, 72 to 480 (default\n"
                    "96); the font grows with it and rows below the 13th are cut off\n"
                    "  kkuuk-banner --dpi 120 즐",
                    kSigns},
#endif
    CompanionOption{0, "--crlf", "",
                    "end lines with CR LF, as Windows programs expect (default: LF)\n"
                    "  kkuuk-banner --crlf 즐 > banner.txt",
                    kSigns},
    CompanionOption{'w', "--width", "N",
                    "wrap a long text into banners of at most N signs each, stacked with one\n"
                    "empty line between them; breaks fall at spaces, and a word wider than N\n"
                    "is split between user-perceived characters (a letter with its accents,\n"
                    "a flag, an emoji sequence stay whole); 0 (the default) never wraps.\n"
                    "Wrapping holds at most 65536 characters between two places where a\n"
                    "banner can end; past that a banner may end sooner, and a warning says so\n"
                    "  kkuuk-banner -w 40 안녕하세요 여러분",
                    kWidth},
    CompanionOption{'t', "--termwidth", "",
                    "take N from the terminal: its columns (COLUMNS, else the terminal's\n"
                    "own size) divided by the columns one sign takes\n"
                    "  kkuuk-banner -t 오늘도 좋은 하루",
                    kWidth},
    CompanionOption{0, "--cell-width", "1|2",
                    "columns one sign takes on screen; \"■\" and \"□\" are two columns wide in\n"
                    "most Korean terminals and one elsewhere (default 2 when the locale's\n"
                    "language is ko, ja or zh, else 1)\n"
                    "  kkuuk-banner -t --cell-width 1 꾸욱 꾸욱",
                    kWidth},
    CompanionOption{'l', "--left", "", "place wrapped banners at the left of N signs (the default)",
                    kWidth},
    CompanionOption{'c', "--center", "",
                    "centre wrapped banners within N signs, padding with paper\n"
                    "  kkuuk-banner -w 60 -c 가운데 정렬",
                    kWidth},
    CompanionOption{'r', "--right", "", "place wrapped banners at the right of N signs", kWidth},
    CompanionOption{'F', "--filter", "NAME",
                    "apply the filter NAME; chain several as crop:border or repeat -F, at most\n"
                    "100 filters in all\n"
                    "  kkuuk-banner -F crop:border 즐\n"
                    "  kkuuk-banner -F right 세로     (a vertical banner for phones)",
                    kFilters},
    CompanionOption{'h', "--help", "", "print this help and exit", kOthers},
    CompanionOption{0, "--version", "", "print the version and exit", kOthers},
};

}  // namespace

std::span<const CompanionOption> CompanionOptionTable() {
    return kOptions;
}

}  // namespace kkuuk
