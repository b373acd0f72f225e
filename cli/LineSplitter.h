#pragma once

#include <string_view>

namespace kkuuk {

// Receives the lines of standard input piece by piece, so no line need be held whole.
class LineHandler {
public:
    virtual ~LineHandler() = default;
    virtual void Feed(std::string_view piece) = 0;
    // Line number (from 1) is complete.
    virtual void End(long long number) = 0;
};

// Cuts a stream of bytes that comes in chunks into lines at LF, dropping one CR before the LF
// (or before the end). A last line without LF counts when it holds anything.
class LineSplitter {
public:
    void Split(std::string_view chunk, LineHandler& handler);
    void Finish(LineHandler& handler);

private:
    long long number_ = 1;
    bool started_ = false;         // bytes of the current line have come
    bool carriageReturn_ = false;  // the last byte was a CR not yet passed on
};

}  // namespace kkuuk
