/*
 * Turns the arguments into one run of the program and its exit status. RunCompanion parses them
 * and calls Run, which prints the help, version or filter list, or else drives a BannerPrinter
 * with the joined words or the lines of input. Banners may wait in the buffer of out while
 * messages on err are flushed at once, so out is flushed before a status is returned. Failed reads
 * and writes come up as exceptions, which RunCompanion turns into messages.
 */
#include "Companion.h"

#include <algorithm>
#include <string>

#include "BannerPrinter.h"
#include "CompanionOptions.h"
#include "messages/DisplayWidth.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

constexpr std::string_view kProgram = "kkuuk-banner: ";

// Empty words keep their separator: "a", "" and "b" give "a", two spaces and "b".
std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += i == 0 ? "" : " ";
        text += words[i];
    }
    return text;
}

// Whatever is printed goes out before each read that may wait, so banners of lines typed one
// by one appear as they are typed.
void PrintInputLines(ByteSource& in, ByteSink& out, BannerPrinter& printer) {
    constexpr std::size_t kChunk = std::size_t{64} * 1024;
    std::string chunk(kChunk, '\0');
    // One splitter serves all the reads, since a line may begin in one chunk and end in a later
    // one.
    LineSplitter splitter;
    while (true) {
        out.Flush();
        const std::size_t count = in.Read(chunk.data(), chunk.size());
        if (count == 0) {
            break;
        }
        splitter.Split(std::string_view(chunk).substr(0, count), printer);
    }
    splitter.Finish(printer);
}

// "kkuuk-banner: " and the hint, its further lines under its first, within 80 columns.
void WriteHint(ByteSink& err, std::string_view hint) {
    constexpr std::size_t kColumns = 80;
    // The prefix is 14 columns wide, which leaves 66 for the hint.
    const std::size_t indent = DisplayWidth(kProgram);
    std::string text(kProgram);
    for (const std::string& line : WrapToWidth(hint, kColumns - indent)) {
        text += line;
        text += '\n';
        text.append(indent, ' ');
    }
    // The loop indents after each line, also the last; this drops that final indent and keeps the
    // line end.
    text.resize(text.size() - indent);
    err.Write(text);
    err.Flush();
}

void PrintFilterList(ByteSink& out) {
    std::size_t longest = 0;
    for (const Filter& filter : AllFilters()) {
        longest = std::max(longest, filter.name.size());
    }
    for (const Filter& filter : AllFilters()) {
        out.Write(filter.name);
        // Where the longest name has 6 bytes, a name of 4 gets 6 + 2 - 4 = 4 spaces, so each
        // description starts 8 bytes in.
        out.Write(std::string(longest + 2 - filter.name.size(), ' '));
        out.Write(Translate(filter.description));
        out.Write("\n");
    }
}

int Run(const CompanionOptions& options, ByteSource& in, ByteSink& out, ByteSink& err) {
    if (options.help) {
        out.Write(CompanionHelp());
        return kExitSuccess;
    }
    if (options.version) {
        out.Write("kkuuk-banner " KKUUK_VERSION "\n");
        return kExitSuccess;
    }
    if (options.listFilters) {
        PrintFilterList(out);
        return kExitSuccess;
    }
    BannerPrinter printer(options, out, err);
    // A single empty word still counts as a text: the printer then prints nothing, and the input
    // is not read.
    if (options.words.empty()) {
        if (const std::string hint = in.TypingHint(); !hint.empty()) {
            WriteHint(err, hint);
        }
        PrintInputLines(in, out, printer);
    } else {
        // TRANSLATORS: names the text given on the command line in its messages, as
        // "kkuuk-banner: text: invalid UTF-8 at byte offset 3".
        printer.Print(JoinWords(options.words), Translate("text"));
    }
    return printer.Failed() ? kExitUnusableInput : kExitSuccess;
}

void Report(ByteSink& err, std::string_view message) {
    err.Write(std::string(kProgram) + std::string(message) + "\n");
    err.Flush();
}

}  // namespace

int RunCompanion(const std::vector<std::string_view>& arguments, ByteSource& in, ByteSink& out,
                 ByteSink& err) {
    CompanionOptions options;
    try {
        options = ParseCompanionOptions(arguments);
    } catch (const UsageError& error) {
        Report(err, error.what());
        Report(err, Translate("try 'kkuuk-banner --help'"));
        return kExitUsage;
    }
    try {
        const int status = Run(options, in, out, err);
        // Inside the try, because a buffered write may fail only here and must still change the
        // status.
        out.Flush();
        return status;
    } catch (const WriteError& error) {
        Report(err, error.what());
        return kExitUnusableInput;
    } catch (const ReadError& error) {
        // A write error at this point is reported as well, without hiding the read error that came
        // first.
        try {
            out.Flush();  // the banners printed before the failure stay printed
        } catch (const WriteError& writeError) {
            Report(err, writeError.what());
        }
        Report(err, error.what());
        return kExitUnusableInput;
    }
}

}  // namespace kkuuk
