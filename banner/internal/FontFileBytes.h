#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

// The most a font file may hold to be read: several times Galmuri11.ttf's 5 MB, so that a file
// in its place far larger than any font is refused before a byte of it is read.
inline constexpr std::size_t kLargestFontFile = std::size_t{32} << 20;

// The whole of the font file at path, read once, so that what is drawn from it cannot change
// when the file does. Each piece is passed to eachPiece as it is read. Throws FontError naming
// the file when it is not a plain file (a folder, a named pipe, a socket or a device is refused
// without waiting on it), holds more than kLargestFontFile bytes, or cannot be read.
std::vector<unsigned char> ReadFontFile(
    const std::string& path, const std::function<void(std::string_view)>& eachPiece = {});

}  // namespace kkuuk
