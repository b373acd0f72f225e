#include "CompanionOptions.h"

namespace kkuuk {

const char* const kCompanionHelp = R"(Usage: kkuuk-banner [OPTIONS] [TEXT...]
Prints TEXT as a banner of 13 lines of squares: "■" where the pixel font draws ink, "□" where
it leaves paper. The words of TEXT are joined by single spaces. Without TEXT, every line of
standard input becomes a banner of its own, one empty line between two banners.

Options:
  --ink S         draw ink with the string S instead of "■"
                    kkuuk-banner --ink '#' --paper . 즐
  --paper S       draw paper with the string S instead of "□"
                    kkuuk-banner --ink 🟥 --paper ⬜ 꾸욱
  --dpi N         draw at a screen resolution of N dots per inch, 72 to 480 (default 96);
                  the font grows with it and rows below the 13th are cut off
                    kkuuk-banner --dpi 120 즐
  --crlf          end lines with CR LF, as the window's text box does
                    kkuuk-banner --crlf 즐 > banner.txt
  -h, --help      print this help and exit
  --version       print the version and exit

Exit status: 0 on success, 1 when a text is not valid UTF-8 (that banner is skipped, the others
are printed) or the font cannot be used, 2 for a usage error.
)";

}  // namespace kkuuk
