/*
 * Runs the companion on the standard descriptors and turns an exception that leaves it into a
 * message and an exit status.
 */
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Companion.h"
#include "Descriptors.h"

int main(int argc, char** argv) {
    kkuuk::HoldStandardDescriptors();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    kkuuk::DescriptorSource in(0, "standard input");
    kkuuk::DescriptorSink out(1, "standard output");
    kkuuk::MessageSink err;
    // This status stands when RunCompanion throws, since the assignment below is then never made.
    int status = kkuuk::kExitUnusableInput;
    try {
        status = kkuuk::RunCompanion(arguments, in, out, err);
    } catch (const std::exception& error) {
        const bool memory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
        try {
            // Output made before the failure goes out ahead of its message.
            out.Flush();
            err.Write("kkuuk-banner: " + std::string(memory ? "out of memory" : error.what()) +
                      "\n");
        } catch (const kkuuk::WriteError& writeError) {
            err.Write("kkuuk-banner: " + std::string(writeError.what()) + "\n");
        }
        err.Flush();
    }
    // Messages that could not be written turn a success into a failure; another status is kept.
    return err.Failed() && status == kkuuk::kExitSuccess ? kkuuk::kExitUnusableInput : status;
}
