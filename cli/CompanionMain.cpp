/*
 * Sets up the process's streams and language, runs the companion on them and catches the
 * exceptions it lets through. The descriptors and the language come first, before a stream is
 * opened or a message translated.
 */
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Companion.h"
#include "Descriptors.h"
#include "StandardInput.h"
#include "messages/Translation.h"

namespace kkuuk {

int CompanionMain(int argc, char** argv) {
    HoldStandardDescriptors();
    UseUserLanguage();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::unique_ptr<ByteSource> in = OpenStandardInput();
    DescriptorSink out(1, Translatable("cannot write standard output: %s"));
    MessageSink err;
    // Stays the result when an exception leaves RunCompanion without a status.
    int status = kExitUnusableInput;
    try {
        status = RunCompanion(arguments, *in, out, err);
    } catch (const std::exception& error) {
        const bool memory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
        try {
            // Banners already printed go out before the message; if that fails, the write error is
            // reported instead.
            out.Flush();
            err.Write("kkuuk-banner: " +
                      (memory ? Translate("out of memory") : std::string(error.what())) + "\n");
        } catch (const WriteError& writeError) {
            err.Write("kkuuk-banner: " + std::string(writeError.what()) + "\n");
        }
        err.Flush();
    }
    // Lost messages turn a success into status 1 but leave a usage error at 2.
    return err.Failed() && status == kExitSuccess ? kExitUnusableInput : status;
}

}  // namespace kkuuk
