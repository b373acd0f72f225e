#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ByteStreams.h"

namespace kkuuk::testing {

// Hands out its chunks one read at a time, as a pipe might.
class ChunkSource final : public ByteSource {
public:
    explicit ChunkSource(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        if (next_ == chunks_.size()) {
            return 0;
        }
        const std::string& chunk = chunks_[next_++];
        EXPECT_LE(chunk.size(), size);
        chunk.copy(buffer, chunk.size());
        return chunk.size();
    }

private:
    std::vector<std::string> chunks_;
    std::size_t next_ = 0;
};

}  // namespace kkuuk::testing
