#include "GraphemeClusters.h"

#include <algorithm>
#include <utility>

#include "GraphemeBoundaries.h"

namespace kkuuk {
namespace {

// Characters are split in batches, as finding boundaries costs a call into the library; a
// long cluster doubles the batch, so that its characters are looked at a few times each.
constexpr std::size_t kBatch = 64;

}  // namespace

GraphemeClusterSplitter::GraphemeClusterSplitter(std::size_t maxHeld, ClusterSink onCluster)
    : maxHeld_(std::max<std::size_t>(maxHeld, 1)),
      onCluster_(std::move(onCluster)),
      splitAt_(std::min(kBatch, maxHeld_)) {}

void GraphemeClusterSplitter::Feed(char32_t c) {
    held_ += c;
    if (held_.size() >= splitAt_) {
        Split(false);
    }
}

void GraphemeClusterSplitter::Finish() {
    Split(true);
}

// Every boundary but the end of what is held is final: whether a cluster goes on depends only
// on the characters since its start and the one after it.
void GraphemeClusterSplitter::Split(bool last) {
    units_.clear();
    for (const char32_t c : held_) {
        if (c < 0x10000) {
            units_ += static_cast<char16_t>(c);
        } else {
            units_ += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units_ += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t unit = 0;
    for (const std::size_t boundary : GraphemeBoundaries(units_)) {
        for (; unit < boundary; ++end) {
            unit += held_[end] < 0x10000 ? 1 : 2;
        }
        if (end == held_.size() && !last) {
            break;
        }
        onCluster_(std::u32string_view(held_).substr(start, end - start));
        start = end;
    }
    held_.erase(0, start);
    if (held_.size() >= maxHeld_) {
        cut_ = true;
        onCluster_(held_);
        held_.clear();
    }
    splitAt_ = std::min(maxHeld_, held_.size() + std::max(kBatch, held_.size()));
}

}  // namespace kkuuk
