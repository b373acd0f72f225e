#pragma once

namespace kkuuk {

// The terminal's width in columns: COLUMNS when set, else what the terminal on standard
// output says, else 80.
int TerminalColumns();

// The width of the terminal or console on standard output, or 0 when it tells none.
int ConsoleColumns();

// The columns one sign takes on screen. "■" and "□" are of ambiguous East Asian width: two
// columns in Chinese, Japanese and Korean locales, one elsewhere.
int LocaleSignWidth();

}  // namespace kkuuk
