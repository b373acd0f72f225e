#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kkuuk {

// Splits a text, which comes a character at a time, into its user-perceived characters
// (GraphemeBoundaries.h). Each goes to onCluster once the characters after it show that it is
// complete, and all of them by Finish. A cluster of more than maxHeld characters, which no
// script needs, is given in parts of maxHeld, so memory stays bounded; Cut then turns true.
class GraphemeClusterSplitter {
public:
    using ClusterSink = std::function<void(std::u32string_view cluster)>;

    GraphemeClusterSplitter(std::size_t maxHeld, ClusterSink onCluster);

    void Feed(char32_t c);
    void Finish();

    bool Cut() const { return cut_; }

private:
    void Split(bool last);

    std::size_t maxHeld_;
    ClusterSink onCluster_;
    std::u32string held_;  // from the end of the last cluster given on
    std::size_t splitAt_;  // the size of held_ at which it is split next
    std::u16string units_;
    bool cut_ = false;
};

}  // namespace kkuuk
