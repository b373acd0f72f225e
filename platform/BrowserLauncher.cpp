/*
 * Opens a web address by trying browser commands in order until one starts. OpenInBrowser checks
 * the scheme, takes the candidates from BrowserCommands, has CommandArguments turn each into an
 * argument vector, and hands that to StartDetached. The first successful start ends the search;
 * failed starts are gathered into one error, while a command that cannot be split throws at once.
 */
#include "BrowserLauncher.h"
#include "messages/Translation.h"

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <optional>

namespace kkuuk::browser {
namespace {

// A quote opens a word even with nothing inside, so '' yields an empty argument. Adjacent pieces
// join: a "b c"d gives a and b cd.
std::vector<std::string> SplitWords(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '\\' && quote == '"' && i + 1 < command.size()) {
                word += command[++i];
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) {
                words.push_back(std::move(word));
                // A moved-from string has no guaranteed content, so it is cleared before the next
                // word.
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) {
        throw BrowserError(Translate("Unbalanced quote in the browser command '%s'", {command}));
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

// Replaces "%s" by url and "%%" by "%"; says whether a "%s" was there.
bool SubstituteAddress(std::string& word, std::string_view url) {
    // Built separately so that percent signs inside the inserted address are not scanned again.
    // For example, "%%s" becomes "%s" without counting as a substitution, and a "%" before any
    // other character stays.
    std::string result;
    bool substituted = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '%' && i + 1 < word.size() && (word[i + 1] == 's' || word[i + 1] == '%')) {
            substituted = substituted || word[i + 1] == 's';
            result += word[i + 1] == 's' ? std::string(url) : std::string("%");
            ++i;
        } else {
            result += word[i];
        }
    }
    word = std::move(result);
    return substituted;
}

// Qt starts the browser through a middle process it waits for, so the browser is nobody's child
// here and leaves no zombie. Returns nothing, or the system's text for a failed start.
std::optional<std::string> StartDetached(const std::vector<std::string>& arguments) {
    // The arguments must hold at least the program name. Success means only that the process
    // started; its later exit status is not seen here.
    QProcess process;
    process.setProgram(QString::fromStdString(arguments.front()));
    QStringList rest;
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
        rest.append(QString::fromStdString(*argument));
    }
    process.setArguments(rest);
    if (process.startDetached()) {
        return std::nullopt;
    }
    return process.errorString().toStdString();
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::vector<std::string> BrowserCommands(const char* browserVariable) {
    std::vector<std::string> commands;
    std::string_view list = browserVariable ? browserVariable : "";
    while (!list.empty()) {
        // Colons split before quotes are read, so quoting cannot keep one inside a command. "a::b
        // %s" gives "a", "b %s" and then xdg-open, the blank entry being skipped.
        const std::size_t colon = list.find(':');
        const std::string_view command = list.substr(0, colon);
        if (command.find_first_not_of(" \t") != std::string_view::npos) {
            commands.emplace_back(command);
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    commands.emplace_back("xdg-open");
    return commands;
}

std::vector<std::string> CommandArguments(std::string_view command, std::string_view url) {
    std::vector<std::string> words = SplitWords(command);
    if (words.empty()) {
        throw BrowserError(Translate("The browser command '%s' is empty", {command}));
    }
    bool substituted = false;
    for (std::string& word : words) {
        // The call stands left of || so that it runs for every word, even after one has already
        // matched.
        substituted = SubstituteAddress(word, url) || substituted;
    }
    if (!substituted) {
        words.emplace_back(url);
    }
    return words;
}

void OpenInBrowser(const std::string& url) {
    if (!IsWebAddress(url)) {
        throw BrowserError(
            Translate("Only http:// and https:// addresses are opened, not '%s'", {url}));
    }
    std::string failures;
    for (const std::string& command : BrowserCommands(std::getenv("BROWSER"))) {
        const std::vector<std::string> arguments = CommandArguments(command, url);
        const std::optional<std::string> error = StartDetached(arguments);
        if (!error) {
            return;
        }
        // The separator goes only between entries, as in "a: error; xdg-open: error".
        failures += (failures.empty() ? "" : "; ") + arguments.front() + ": " + *error;
    }
    throw BrowserError(Translate("Cannot start a browser (%s)", {failures}));
}

}  // namespace kkuuk::browser
