#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ByteStreams.h"

namespace kkuuk {

// Passes on the lines of another source, each line that is not valid UTF-8 first given to a
// decoder for another encoding: the decoder returns the line in UTF-8, or nothing when the line
// is not valid there either, and the line then goes on as it came. A line is held whole until
// its end, since one invalid byte anywhere decides its encoding.
class RecodedLines final : public ByteSource {
public:
    using Decoder = std::function<std::optional<std::string>(std::string_view line)>;

    RecodedLines(ByteSource& in, Decoder decoder) : in_(in), decoder_(std::move(decoder)) {}

    std::size_t Read(char* buffer, std::size_t size) override;

private:
    void Release(std::string_view line);

    ByteSource& in_;
    Decoder decoder_;
    std::string chunk_ = std::string(std::size_t{64} * 1024, '\0');
    std::string line_;   // the line that has not yet ended
    std::string ready_;  // bytes to hand out
    std::size_t handedOut_ = 0;
    bool ended_ = false;
};

}  // namespace kkuuk
