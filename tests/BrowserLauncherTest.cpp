/*
 * Tests the choice of a browser command, its splitting into arguments and its launch. For a
 * launch, BROWSER is pointed at a recording script in the fixture folder and KKUUK_BROWSER_RECORD
 * at a file of the test's own; Recorded() then waits for that file to fill. ScopedEnvironment and
 * RecordFile undo their changes when the test ends, so the tests do not disturb one another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "platform/BrowserLauncher.h"

namespace kkuuk::browser {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is copied, as setenv may invalidate the pointer from getenv. A variable
        // that was unset leaves old_ empty, which the destructor tells apart from one set to "".
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// A record file of this process's own, as test runs of several builds share the temporary
// folder.
class RecordFile {
public:
    RecordFile() {
        std::string name =
            (std::filesystem::temp_directory_path() / "kkuuk-browser-XXXXXX").string();
        // mkdtemp writes the chosen name over the Xs in place, hence the writable string. If it
        // fails, folder_ stays empty.
        folder_ = mkdtemp(name.data()) ? std::filesystem::path(name) : std::filesystem::path();
    }
    ~RecordFile() {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would remove the folder while the original still uses it.
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::filesystem::path Path() const { return folder_ / "record"; }

private:
    std::filesystem::path folder_;
};

// The browser runs on its own after OpenInBrowser() returns, so its record is polled: up to 500
// tries 10 ms apart, about 5 seconds. Counting line ends keeps a half-written record from being
// taken. When time runs out the result is empty, which fails the caller's comparison.
std::string Recorded(const std::filesystem::path& record, std::size_t lines) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::ifstream file(record);
        std::stringstream content;
        content << file.rdbuf();
        std::string text = content.str();
        if (std::count(text.begin(), text.end(), '\n') >= static_cast<long>(lines)) {
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

TEST(OpenInBrowser, OpensOnlyWebAddresses) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", ""}) {
        try {
            OpenInBrowser(url);
            // Reached only when nothing was thrown, which is the failure this test looks for.
            ADD_FAILURE() << url << " opened";
        } catch (const BrowserError& error) {
            EXPECT_EQ(error.what(), "Only http:// and https:// addresses are opened, not '" +
                                        std::string(url) + "'");
        }
    }
}

TEST(BrowserCommands, TriesTheBrowserListThenXdgOpen) {
    EXPECT_EQ(BrowserCommands(nullptr), std::vector<std::string>{"xdg-open"});
    // The empty entry between the two colons is dropped, the blank before "chromium" is kept, and
    // xdg-open comes last as the fallback.
    EXPECT_EQ(BrowserCommands("firefox:: chromium --new-window"),
              (std::vector<std::string>{"firefox", " chromium --new-window", "xdg-open"}));
}

TEST(CommandArguments, SplitsWithoutAShellAndPlacesTheAddress) {
    // The characters ; $ ( and ) would mean something to a shell; here they have to arrive
    // unchanged.
    const std::string url = "https://kkuuk.test/?a=1;b=$(id)";
    // Without a %s the address is added as the last argument.
    EXPECT_EQ(CommandArguments("firefox", url), (std::vector<std::string>{"firefox", url}));
    // With a %s the address goes in its place and is not added again; %% stands for a single
    // percent sign. Quotes keep the blank inside one argument.
    EXPECT_EQ(CommandArguments("'my browser' --url=%s --x=100%%", url),
              (std::vector<std::string>{"my browser", "--url=" + url, "--x=100%"}));
    EXPECT_EQ(CommandArguments("a\\ b \"c d\"", url),
              (std::vector<std::string>{"a b", "c d", url}));
    // A quote that is never closed is an error, not an argument running to the end.
    EXPECT_THROW(CommandArguments("'open", url), BrowserError);
}

TEST(OpenInBrowser, StartsThePercentSCommandWithTheAddress) {
    const RecordFile recordFile;
    const auto record = recordFile.Path();
    const ScopedEnvironment recordTo("KKUUK_BROWSER_RECORD", record.string());
    const ScopedEnvironment browser("BROWSER",
                                    std::string(KKUUK_FIXTURE_DIR) + "/record-browser --open=%s");
    OpenInBrowser("https://kkuuk.test/");
    EXPECT_EQ(Recorded(record, 2), "1\n--open=https://kkuuk.test/\n");
}

// The children of this process, read from /proc: a zombie stays listed until it is waited for.
std::vector<std::string> ChildProcesses() {
    std::vector<std::string> children;
    const std::string self = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries that are not processes have no such file to read, and a process may end between
        // the listing and this read; both are passed over.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
            continue;
        }
        // The line reads "pid (name) state parent ...", and the name may itself hold blanks and
        // brackets, so the fields are counted from the last ')'. "12 (a) b) S 7" leaves "S 7":
        // state S, parent 7.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string state, parent;
        fields >> state >> parent;
        if (parent == self) {
            children.push_back(entry.path().filename().string() + " " + state);
        }
    }
    return children;
}

TEST(OpenInBrowser, LeavesNoChildBehind) {
    const RecordFile recordFile;
    const auto record = recordFile.Path();
    const ScopedEnvironment recordTo("KKUUK_BROWSER_RECORD", record.string());
    const ScopedEnvironment browser("BROWSER", std::string(KKUUK_FIXTURE_DIR) + "/record-browser");
    OpenInBrowser("https://kkuuk.test/");
    // Waiting for the record first makes sure the command has run before the children are listed.
    ASSERT_EQ(Recorded(record, 2), "1\nhttps://kkuuk.test/\n");
    EXPECT_EQ(ChildProcesses(), std::vector<std::string>{});
}

TEST(OpenInBrowser, NamesEveryCommandThatCouldNotStart) {
    const ScopedEnvironment browser("BROWSER", "/nonexistent/browser");
    // With this PATH the xdg-open fallback cannot be found either, so both commands fail and both
    // must be named, in the order tried.
    const ScopedEnvironment path("PATH", "/nonexistent");
    try {
        OpenInBrowser("https://kkuuk.test/");
        FAIL() << "a browser started";
    } catch (const BrowserError& error) {
        EXPECT_STREQ(
            error.what(),
            "Cannot start a browser (/nonexistent/browser: execv: No such file or directory; "
            "xdg-open: execv: No such file or directory)");
    }
}

}  // namespace
}  // namespace kkuuk::browser
