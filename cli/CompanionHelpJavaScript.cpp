#include "CompanionOptions.h"

namespace kkuuk {

// The help of kkuuk-banner for Node (the npm package), whose engine holds its glyphs.
const char* const kCompanionHelp = R"(Usage: kkuuk-banner [OPTIONS] [TEXT...]
Prints TEXT as a banner of 13 lines of squares: "■" where the pixel font draws ink, "□" where
it leaves paper. The words of TEXT are joined by single spaces. Without TEXT, every line of
standard input becomes a banner of its own, one empty line between two banners.

Signs and size:
  --ink S             draw ink with the string S instead of "■"
                        kkuuk-banner --ink '#' --paper . 즐
  --paper S           draw paper with the string S instead of "□"
                        kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱
  --dpi 96            the screen resolution to draw at: this kkuuk-banner holds Galmuri11's
                      glyphs at 96 dots per inch only (the native one draws at 72 to 480)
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

This is kkuuk-banner for Node, the engine compiled to WebAssembly; it prints the bytes the
native program prints. It holds the glyphs of Galmuri11, code page 949 and the faces of a
stock Debian 12, each as the native program draws it there; any other character is printed as
the font's missing-glyph box, and a warning on standard error names it.

Exit status: 0 on success, 1 when a text is not valid UTF-8 (that banner is skipped, the others
are printed), the font cannot be used, or standard input cannot be read or standard output
written, 2 for a usage error.
)";

}  // namespace kkuuk
