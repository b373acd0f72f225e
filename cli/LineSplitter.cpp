/*
 * Passes each line on in pieces as chunks arrive, holding back at most one CR between calls.
 */
#include "LineSplitter.h"

namespace kkuuk {

void LineSplitter::Split(std::string_view chunk, LineHandler& handler) {
    while (!chunk.empty()) {
        // A CR that ended the last chunk turns out to be content: "a\r" then "b" feeds "a", "\r"
        // and "b", while "a\r" then "\n" drops it.
        if (carriageReturn_ && chunk.front() != '\n') {
            handler.Feed("\r");
        }
        carriageReturn_ = false;
        started_ = true;
        const std::size_t newline = chunk.find('\n');
        std::string_view piece = chunk.substr(0, newline);
        if (piece.ends_with('\r')) {
            piece.remove_suffix(1);
            carriageReturn_ = true;
        }
        if (!piece.empty()) {
            handler.Feed(piece);
        }
        if (newline == std::string_view::npos) {
            return;
        }
        carriageReturn_ = false;
        started_ = false;
        handler.End(number_++);
        chunk.remove_prefix(newline + 1);
    }
}

void LineSplitter::Finish(LineHandler& handler) {
    if (started_) {
        carriageReturn_ = false;
        started_ = false;
        handler.End(number_++);
    }
}

}  // namespace kkuuk
