/*
 * Gathers chunks into lines and decodes those that are not UTF-8; line_ carries an unfinished line
 * from one chunk to the next.
 */
#include "RecodedLines.h"

#include "banner/Banner.h"

namespace kkuuk {

void RecodedLines::Release(std::string_view line, std::string& out) {
    if (FirstInvalidUtf8(line)) {
        if (const std::optional<std::string> decoded = decoder_(line)) {
            out += *decoded;
            return;
        }
    }
    out += line;
}

void RecodedLines::Recode(std::string_view chunk, std::string& out) {
    for (std::size_t newline; (newline = chunk.find('\n')) != std::string_view::npos;) {
        // The newline stays in the line, so it is decoded or passed on with it.
        line_ += chunk.substr(0, newline + 1);
        Release(line_, out);
        line_.clear();
        chunk.remove_prefix(newline + 1);
    }
    line_ += chunk;
}

void RecodedLines::Finish(std::string& out) {
    Release(line_, out);
    line_.clear();
}

}  // namespace kkuuk
