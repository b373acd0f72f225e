#include "CompanionOptions.h"

namespace kkuuk {

// cmd keeps single quotes as part of an argument; its users quote with double ones. The console
// reads typed text as characters and other input in its code page unless it is UTF-8.
#ifdef _WIN32
#define KKUUK_QUOTE "\""
#define KKUUK_INPUT_RULE                                                                         \
    "\nStandard input: a console is read as typed, a line ending a text, and Ctrl+Z at the "     \
    "start\n"                                                                                    \
    "of a line ends the input. A line of a pipe or file that is not UTF-8 is read in the "       \
    "console's\n"                                                                                \
    "input code page (chcp; 949 on Korean Windows), or without a console in the system's ANSI\n" \
    "code page. /? prints this help.\n"
#else
#define KKUUK_QUOTE "'"
#define KKUUK_INPUT_RULE ""
#endif

const char* const kCompanionHelp =
    R"(Usage: kkuuk-banner [OPTIONS] [TEXT...]
Prints TEXT as a banner of 13 lines of squares: "■" where the pixel font draws ink, "□" where
it leaves paper. The words of TEXT are joined by single spaces. Without TEXT, every line of
standard input becomes a banner of its own, one empty line between two banners.

Signs and size:
  --ink S             draw ink with the string S instead of "■"
)"
    "                        kkuuk-banner --ink " KKUUK_QUOTE "#" KKUUK_QUOTE R"( --paper . 즐
  --paper S           draw paper with the string S instead of "□"
                        kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱
                      (a sign is at most 64 bytes, which every emoji sequence fits)
  --dpi N             draw at a screen resolution of N dots per inch, 72 to 480 (default
                      96); the font grows with it and rows below the 13th are cut off
                        kkuuk-banner --dpi 120 즐
  --crlf              end lines with CR LF, as Windows programs expect (default: LF)
                        kkuuk-banner --crlf 즐 > banner.txt

Width and justification:
  -w, --width N       wrap a long text into banners of at most N signs each, stacked with one
                      empty line between them; breaks fall at spaces, and a word wider than N
                      is split between characters; 0 (the default) never wraps
                        kkuuk-banner -w 40 안녕하세요 여러분
  -t, --termwidth     take N from the terminal: its columns (COLUMNS, else the terminal's
                      own size) divided by the columns one sign takes
                        kkuuk-banner -t 오늘도 좋은 하루
  --cell-width 1|2    columns one sign takes on screen; "■" and "□" are two columns wide in
                      most Korean terminals and one elsewhere (default 2 when the locale's
                      language is ko, ja or zh, else 1)
                        kkuuk-banner -t --cell-width 1 꾸욱 꾸욱
  -l, --left          place wrapped banners at the left of N signs (the default)
  -c, --center        centre wrapped banners within N signs, padding with paper
                        kkuuk-banner -w 60 -c 가운데 정렬
  -r, --right         place wrapped banners at the right of N signs

Filters, applied in the order given to each banner after wrapping:
  -F, --filter NAME   apply the filter NAME; chain several as crop:border or repeat -F
                        kkuuk-banner -F crop:border 즐
                        kkuuk-banner -F right 세로     (a vertical banner for phones)
  -F list             list the filters: crop, flip, flop, 180, left, right, border

  -h, --help          print this help and exit
  --version           print the version and exit

A character no installed font can draw is printed as the font's missing-glyph box, and a
warning on standard error names it.

Exit status: 0 on success, 1 when a text is not valid UTF-8 (that banner is skipped, the others
are printed), the font cannot be used, or standard input cannot be read or standard output
written, 2 for a usage error.
)" KKUUK_INPUT_RULE;

}  // namespace kkuuk
