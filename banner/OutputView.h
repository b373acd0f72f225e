#pragma once

#include <string_view>

namespace kkuuk {

// Where a conversion writes its banner lines.
class OutputView {
public:
    virtual ~OutputView() = default;
    virtual void Clear() = 0;
    virtual void AppendLine(std::string_view line) = 0;
};

}  // namespace kkuuk
