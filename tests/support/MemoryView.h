#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "banner/internal/OutputView.h"

namespace kkuuk {

// Keeps the lines in memory, for the tests and the benchmarks. The lines of one
// banner are kept for the next to write over, which spares allocating them again.
class MemoryView final : public OutputView {
public:
    void Clear() override {
        std::swap(lines_, spare_);
        lines_.clear();
    }
    void AppendLine(std::string_view line) override { NextLine().assign(line); }
    // A spare line as long as the one asked for is written over without being filled first.
    char* LineRoom(std::size_t size) override {
        std::string& line = NextLine();
        line.resize(size);
        return line.data();
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string& NextLine() {
        if (spare_.size() > lines_.size()) {
            lines_.push_back(std::move(spare_[lines_.size()]));
        } else {
            lines_.emplace_back();
        }
        return lines_.back();
    }

    std::vector<std::string> lines_;
    std::vector<std::string> spare_;
};

}  // namespace kkuuk
