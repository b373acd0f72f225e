#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kkuuk {

// A read or write that failed; the message names the stream and gives the system's reason,
// as in "cannot write standard output: No space left on device".
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReadError : public StreamError {
public:
    using StreamError::StreamError;
};

class WriteError : public StreamError {
public:
    using StreamError::StreamError;
};

// Where the companion reads its text from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer; 0 only at the end. Throws ReadError.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // What to tell a person who types the input; empty where nobody does.
    virtual std::string TypingHint() const { return {}; }
};

// Where the companion writes banners or messages. Writes may be buffered until Flush.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Throws WriteError, at the latest from the Flush that follows.
    virtual void Write(std::string_view bytes) = 0;
    virtual void Flush() = 0;
    // Room for size bytes at the end of what was written, which the caller fills at once
    // before anything else is asked of the sink; a sink that can give it spares each write a
    // copy. Null from a sink that takes its bytes through Write only, or not that many at once.
    virtual char* Room(std::size_t /*size*/) { return nullptr; }
};

}  // namespace kkuuk
