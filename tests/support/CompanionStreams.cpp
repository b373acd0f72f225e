/*
 * Lets the companion run on standard streams by wrapping them as the byte source and sinks it
 * works with. Stream failures, which the streams only keep as state, become ReadError and
 * WriteError.
 */
#include "CompanionStreams.h"

#include <istream>
#include <ostream>

#include "cli/Companion.h"

namespace kkuuk {
namespace {

class StreamSource final : public ByteSource {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        in_.read(buffer, static_cast<std::streamsize>(size));
        // A read that meets the end sets failbit as well, so only badbit counts as an error. A
        // short or zero gcount then tells the caller how much there was.
        if (in_.bad()) {
            throw ReadError("cannot read standard input");
        }
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    std::istream& in_;
};

class StreamSink final : public ByteSink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void Write(std::string_view bytes) override {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Check();
    }
    void Flush() override {
        out_.flush();
        Check();
    }

private:
    // Runs after each write and flush, so a failure surfaces at the call where it shows.
    void Check() const {
        if (!out_) {
            throw WriteError("cannot write standard output");
        }
    }

    std::ostream& out_;
};

}  // namespace

int RunCompanion(const std::vector<std::string_view>& arguments, std::istream& in,
                 std::ostream& out, std::ostream& err) {
    StreamSource source(in);
    StreamSink outSink(out);
    StreamSink errSink(err);
    return RunCompanion(arguments, source, outSink, errSink);
}

}  // namespace kkuuk
