#pragma once

#include <cstddef>
#include <string_view>

namespace kkuuk {

// Where a conversion writes its banner lines.
class OutputView {
public:
    virtual ~OutputView() = default;
    virtual void Clear() = 0;
    virtual void AppendLine(std::string_view line) = 0;

    // Told before a banner's lines come: that many lines of size bytes each.
    virtual void ExpectLines(int /*lines*/, std::size_t /*size*/) {}
    // Room for a line of size bytes at the end of the view, which the caller fills at once
    // before anything else is asked of the view; a view that can give it spares each line a
    // copy. Null from a view that takes its lines through AppendLine only.
    virtual char* LineRoom(std::size_t /*size*/) { return nullptr; }
};

}  // namespace kkuuk
