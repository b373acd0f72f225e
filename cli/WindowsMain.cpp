#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Companion.h"
#include "WindowsText.h"

namespace {

// The console shows UTF-8 while the program runs; the code pages it had come back at the end.
class Utf8Console {
public:
    Utf8Console() : input_(GetConsoleCP()), output_(GetConsoleOutputCP()) {
        SetConsoleCP(CP_UTF8);
        SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console() {
        if (input_ != 0) {
            SetConsoleCP(input_);
        }
        if (output_ != 0) {
            SetConsoleOutputCP(output_);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT input_;
    UINT output_;
};

}  // namespace

// Windows hands the arguments over as UTF-16; the companion reads and writes UTF-8 bytes and
// its line ends itself, so the standard streams are binary.
int wmain(int argc, wchar_t** argv) {
    for (FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
    const Utf8Console console;
    std::ios::sync_with_stdio(false);
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.push_back(kkuuk::Utf8FromWide(argv[i]));
    }
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    try {
        return kkuuk::RunCompanion(arguments, std::cin, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "kkuuk-banner: " << error.what() << '\n';
        return kkuuk::kExitUnusableInput;
    }
}
