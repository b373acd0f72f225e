#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Companion.h"
#include "system/WindowsText.h"

namespace {

// The console shows UTF-8 while the program runs; the code page it had comes back at the end.
// Its input code page stays: typed text is read as characters, and piped text that is not
// UTF-8 is read in that code page.
class Utf8Console {
public:
    Utf8Console() : output_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() {
        if (output_ != 0) {
            SetConsoleOutputCP(output_);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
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
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        std::string word = kkuuk::Utf8FromWide(argv[i]);
        optionsEnded = optionsEnded || word == "--";
        // The Windows way of asking for help.
        words.push_back(!optionsEnded && i > 0 && word == "/?" ? "--help" : std::move(word));
    }
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    return kkuuk::CompanionMain(argc, arguments.data());
}
