#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Companion.h"
#include "banner/WindowsText.h"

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
// its line ends itself, so the standard descriptors are binary.
int wmain(int argc, wchar_t** argv) {
    for (int fd = 0; fd <= 2; ++fd) {
        _setmode(fd, _O_BINARY);
    }
    const Utf8Console console;
    std::vector<std::string> words;
    std::vector<char*> arguments;
    words.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        words.push_back(kkuuk::Utf8FromWide(argv[i]));
    }
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    return kkuuk::CompanionMain(argc, arguments.data());
}
