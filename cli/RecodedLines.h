#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "RecodingSource.h"

namespace kkuuk {

// Passes on the lines of another source, each line that is not valid UTF-8 first given to a
// decoder for another encoding: the decoder returns the line in UTF-8, or nothing when the line
// is not valid there either, and the line then goes on as it came. A line is held whole until
// its end, since one invalid byte anywhere decides its encoding.
class RecodedLines final : public RecodingSource {
public:
    using Decoder = std::function<std::optional<std::string>(std::string_view line)>;

    RecodedLines(ByteSource& in, Decoder decoder)
        : RecodingSource(in), decoder_(std::move(decoder)) {}

private:
    void Recode(std::string_view chunk, std::string& out) override;
    void Finish(std::string& out) override;
    void Release(std::string_view line, std::string& out);

    Decoder decoder_;
    std::string line_;  // the line that has not yet ended
};

}  // namespace kkuuk
