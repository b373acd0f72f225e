/*
 * Helpers for the banner tests: Banner() runs the real conversion into memory and returns its
 * lines, while ReadFixture() and FixtureLines() supply expected text from the fixture folder.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banner/internal/BuildBanner.h"
#include "banner/internal/Signs.h"
#include "tests/support/MemoryView.h"

namespace kkuuk::testing {

// Empty text gives no lines, as BuildBanner() then leaves the view untouched.
inline std::vector<std::string> Banner(std::string_view text, int dpi = kDefaultDpi) {
    MemoryView view;
    BuildBanner(text, view, dpi);
    return view.Lines();
}

// Read in binary, so line ends arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
inline std::string ReadFixture(std::string_view name) {
    std::ifstream file(std::string(KKUUK_FIXTURE_DIR) + "/" + std::string(name), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

inline std::vector<std::string> FixtureLines(std::string_view name) {
    std::istringstream content(ReadFixture(name));
    std::vector<std::string> lines;
    // getline drops the line feed, so a final one adds no empty line.
    for (std::string line; std::getline(content, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The number of signs in a banner line.
inline std::size_t SignCount(std::string_view line) {
    return line.size() / kInk.size();
}

}  // namespace kkuuk::testing
