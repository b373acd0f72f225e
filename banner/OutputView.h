#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kkuuk {

// Where a conversion writes its banner lines.
class OutputView {
public:
    virtual ~OutputView() = default;
    virtual void Clear() = 0;
    virtual void AppendLine(std::string_view line) = 0;
};

// Keeps the lines in memory, for the terminal, the tests and the benchmarks.
class MemoryView final : public OutputView {
public:
    void Clear() override { lines_.clear(); }
    void AppendLine(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace kkuuk
