// The engine's entries for JavaScript (kkuuk.js): a banner made as kkuuk-banner makes it and
// handed back whole, in one buffer, and kkuuk-banner itself on the host's descriptors.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "banner/Banner.h"
#include "cli/BannerOutput.h"
#include "cli/BannerPrinter.h"
#include "cli/Companion.h"
#include "cli/CompanionOptions.h"
#include "cli/LineSplitter.h"

namespace {

// What a call's bytes are: its work, or a failure's message; JavaScript reads the number.
enum class Outcome : int { kDone = 0, kFailed = 1, kOutOfMemory = 2, kTooLong = 3 };

// What a call hands back: bytes, and what they are; for a banner too long, the UTF-16 units it
// would have had, in two halves.
struct Result {
    const char* data = nullptr;
    std::size_t size = 0;
    Outcome outcome = Outcome::kDone;
    std::uint32_t unitsHigh = 0;
    std::uint32_t unitsLow = 0;
};

// The last call's bytes, kept for the next one to write over.
std::string& Kept() {
    static std::string bytes;
    return bytes;
}

const Result* Hand(std::string_view bytes, Outcome outcome = Outcome::kDone) {
    static Result result;
    if (bytes.data() != Kept().data()) {
        Kept().assign(bytes);
    }
    result = {Kept().data(), Kept().size(), outcome};
    return &result;
}

const Result* Failure(const std::exception& error) {
    if (const auto* tooLong = dynamic_cast<const kkuuk::BannerTooLong*>(&error)) {
        static Result result;
        const unsigned long long units = tooLong->Bytes() / 2;
        result = {nullptr, 0, Outcome::kTooLong, static_cast<std::uint32_t>(units >> 32),
                  static_cast<std::uint32_t>(units)};
        return &result;
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return Hand("out of memory", Outcome::kOutOfMemory);
    }
    return Hand(error.what(), Outcome::kFailed);
}

// Options as kkuuk_options_set makes them, with the signs they draw, made once. Banners are
// made in UTF-16LE, which JavaScript takes as a string without decoding.
struct PreparedOptions {
    PreparedOptions() { companion.utf16 = true; }
    kkuuk::CompanionOptions companion;
    std::optional<kkuuk::SignWriter> signs;
};

class StringSink final : public kkuuk::ByteSink {
public:
    explicit StringSink(std::string& bytes) : bytes_(bytes) {}
    void Write(std::string_view bytes) override {
        kkuuk::CheckedSize(1, bytes_.size(), bytes.size());
        bytes_ += bytes;
    }
    void Flush() override {}

private:
    std::string& bytes_;
};

// The banner of one text straight into out, where the companion's options neither wrap nor
// filter it (WriteWholeBanner); false, with out untouched, for any other banner.
bool WritePlainBanner(const kkuuk::CompanionOptions& options, const kkuuk::SignWriter& signs,
                      std::string_view text, std::string& out) {
    return text.find('\n') == std::string_view::npos && options.width == 0 &&
           !options.terminalWidth && options.filters.empty() &&
           kkuuk::WriteWholeBanner(text, options.dpi, signs, kkuuk::LineEnd(options), out);
}

}  // namespace

extern "C" {

// Options for kkuuk_banner, owned by the caller until kkuuk_options_free.
EMSCRIPTEN_KEEPALIVE PreparedOptions* kkuuk_options_new() {
    return std::make_unique<PreparedOptions>().release();
}

EMSCRIPTEN_KEEPALIVE void kkuuk_options_free(PreparedOptions* options) {
    std::unique_ptr<PreparedOptions> owned(options);
}

// Sets the option of the long name `name`, called `shown` in its message, to the size bytes of
// value, or to none for a null value. Hands back nothing, or the failure.
EMSCRIPTEN_KEEPALIVE const Result* kkuuk_options_set(PreparedOptions* options, const char* name,
                                                     const char* shown, const char* value,
                                                     std::size_t size) {
    try {
        std::optional<std::string_view> given;
        if (value) {
            given.emplace(value, size);
        }
        kkuuk::ApplyCompanionOption(options->companion, name, shown, given);
        options->signs.reset();
        return Hand({});
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

// The banners of text (UTF-8) as kkuuk-banner prints them for the options, in UTF-16LE, or the
// failure in UTF-8.
EMSCRIPTEN_KEEPALIVE const Result* kkuuk_banner(PreparedOptions* options, const char* text,
                                                std::size_t size) {
    std::string& out = Kept();
    try {
        if (!options->signs) {
            options->signs.emplace(kkuuk::Utf16LeFromUtf8(options->companion.ink),
                                   kkuuk::Utf16LeFromUtf8(options->companion.paper));
        }
        if (WritePlainBanner(options->companion, *options->signs, std::string_view(text, size),
                             out)) {
            return Hand(out);
        }
        out.clear();
        std::string messages;
        StringSink outSink(out);
        StringSink errSink(messages);
        kkuuk::BannerPrinter printer(options->companion, *options->signs, outSink, errSink);
        const std::string_view whole(text, size);
        // Each line makes a banner of its own, as each line of kkuuk-banner's input does.
        if (whole.find('\n') != std::string_view::npos) {
            kkuuk::LineSplitter lines;
            lines.Split(whole, printer);
            lines.Finish(printer);
        } else {
            printer.Print(whole, "text");
        }
        if (printer.Failed()) {
            return Hand(messages, Outcome::kFailed);
        }
        return Hand(out);
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

// The characters of text (UTF-8) drawn as the missing-glyph box, each once, in the order they
// come, as one UTF-16LE string.
EMSCRIPTEN_KEEPALIVE const Result* kkuuk_missing(const char* text, std::size_t size) {
    try {
        kkuuk::BannerDrawing drawing(kkuuk::kDefaultDpi);
        drawing.Append(std::string_view(text, size));
        std::string utf8;
        for (const char32_t c : drawing.CharactersWithoutGlyph()) {
            kkuuk::AppendUtf8(utf8, c);
        }
        return Hand(kkuuk::Utf16LeFromUtf8(utf8));
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

// The environment variable name set to value, or unset for a null value: the host's
// environment, which kkuuk-banner reads COLUMNS and the locale from.
EMSCRIPTEN_KEEPALIVE void kkuuk_environment(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

// kkuuk-banner with the arguments argv[1..argc-1] on descriptors 0, 1 and 2 of the host;
// returns its exit status.
EMSCRIPTEN_KEEPALIVE int kkuuk_main(int argc, char** argv) {
    return kkuuk::CompanionMain(argc, argv);
}

}  // extern "C"
