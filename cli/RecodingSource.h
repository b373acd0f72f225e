#pragma once

#include <string>
#include <string_view>

#include "ByteStreams.h"

namespace kkuuk {

// Passes on the bytes of another source once recoded: each chunk read is given to Recode,
// which appends what it can pass on so far to out, and the end to Finish, which appends the
// rest.
class RecodingSource : public ByteSource {
public:
    explicit RecodingSource(ByteSource& in) : in_(in) {}

    std::size_t Read(char* buffer, std::size_t size) final;

protected:
    virtual void Recode(std::string_view chunk, std::string& out) = 0;
    virtual void Finish(std::string& out) = 0;

private:
    ByteSource& in_;
    std::string chunk_ = std::string(std::size_t{64} * 1024, '\0');
    std::string ready_;  // bytes to hand out
    std::size_t handedOut_ = 0;
    bool ended_ = false;
};

}  // namespace kkuuk
