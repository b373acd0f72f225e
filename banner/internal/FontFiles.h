#pragma once

#include <string>

namespace kkuuk {

// The path of Galmuri11.ttf: in ../share/kkuuk/fonts beside the running program, as the build
// tree and an installation both lay it out, else in the installation's data folder.
std::string MainFontPath();

}  // namespace kkuuk
