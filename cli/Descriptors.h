#pragma once

#include <string>
#include <string_view>

#include "ByteStreams.h"
#include "messages/Translation.h"

namespace kkuuk {

// Keeps file descriptors 0, 1 and 2 taken for the life of the process: one that was closed
// gets a descriptor on which every read and write fails with EBADF, so the font or any other
// file opened later cannot take its number and be read as input or written over.
void HoldStandardDescriptors();

// failure, as "cannot write standard output: %s", in the user's language with the system's
// words for errno.
std::string DescriptorFailure(const char* failure);

// Reads a file descriptor with read(2), retrying on EINTR.
class DescriptorSource final : public ByteSource {
public:
    // failure is the message of a failed read, as "cannot read standard input: %s".
    DescriptorSource(int fd, const char* failure) : fd_(fd), failure_(failure) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    int fd_;
    const char* failure_;
};

// Writes a file descriptor with write(2) through a buffer of its own, which standard streams
// would add start-up work and a second layer of buffering for.
class DescriptorSink final : public ByteSink {
public:
    // failure is the message of a failed write, as "cannot write standard output: %s".
    DescriptorSink(int fd, const char* failure) : fd_(fd), failure_(failure) {}
    DescriptorSink(const DescriptorSink&) = delete;
    DescriptorSink& operator=(const DescriptorSink&) = delete;

    void Write(std::string_view bytes) override;
    void Flush() override;
    char* Room(std::size_t size) override;

private:
    void WriteOut(std::string_view bytes);

    static constexpr std::size_t kCapacity = std::size_t{64} * 1024;
    int fd_;
    const char* failure_;
    std::size_t used_ = 0;
    char buffer_[kCapacity];
};

// Standard error: a message that cannot be written cannot be reported either, so a failure
// is only remembered, for the exit status.
class MessageSink final : public ByteSink {
public:
    void Write(std::string_view bytes) override {
        Try([&] { sink_.Write(bytes); });
    }
    void Flush() override {
        Try([&] { sink_.Flush(); });
    }
    bool Failed() const { return failed_; }

private:
    template <class Action>
    void Try(Action action) {
        try {
            action();
        } catch (const WriteError&) {
            failed_ = true;
        }
    }

    DescriptorSink sink_{2, Translatable("cannot write standard error: %s")};
    bool failed_ = false;
};

}  // namespace kkuuk
