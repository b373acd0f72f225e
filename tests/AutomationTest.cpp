/*
 * Tests automation from the outside: objects made by ProgID, the splitting of browser commands,
 * and real processes started in place of a browser. The BROWSER variable points at a fixture
 * program that writes what it was given to a record file, and the tests wait for that file because
 * the program runs detached. ScopedEnvironment restores each variable at the end of a test, since
 * the environment is shared by the whole process. The process tests read /proc and so need Linux.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "platform/Automation.h"
#include "platform/BrowserLauncher.h"

namespace kkuuk::automation {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Just the pointer to name is kept, so it must outlive the object; the tests pass literals.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied because setenv may invalidate the pointer that getenv
            // returned. A variable that was unset leaves old_ empty, so the destructor removes it
            // instead of setting it to "".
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
    const char* name_;
    std::optional<std::string> old_;
};

// Polls up to 500 times, 10 ms apart, so for about five seconds, and returns "" if the lines do
// not come. Counting line ends keeps a half-written record from being taken for a whole one.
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

struct FailureCase {
    const char* rule;
    void (*act)();
    std::string message;
    // GoogleTest finds this by argument lookup and prints the rule's name in place of the raw
    // bytes of the case.
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.rule; }
};

class AutomationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AutomationFailure, FailsWithAReadableMessage) {
    try {
        GetParam().act();
        FAIL() << "nothing failed";
    } catch (const AutomationError& error) {
        // what() is compared with a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

AutomationObject Browser() {
    return AutomationObject::Create("InternetExplorer.Application");
}

// Each rule doubles as the test's name, so it must be unique and made of letters, digits or
// underscores. In MethodIsNoProperty the argument has the wrong type too, but the kind of access
// is checked first and decides the message.
INSTANTIATE_TEST_SUITE_P(
    Rules, AutomationFailure,
    ::testing::Values(
        FailureCase{"UnknownProgIdCreatesNothing",
                    [] { AutomationObject::Create("Nonexistent.Application"); },
                    "Invalid class string"},
        FailureCase{"UnknownNameIsNotInvoked", [] { Browser().CallMethod("Navigat", {"x"}); },
                    "Method 'Navigat' not supported by automation object"},
        FailureCase{"PropertyTakesItsOwnKind",
                    [] { Browser().SetProperty("Visible", std::string("yes")); },
                    "Visible takes one boolean argument"},
        FailureCase{"MethodIsNoProperty", [] { Browser().SetProperty("Navigate", true); },
                    "Navigate is a method, not a property"},
        FailureCase{"NavigateTakesOneString", [] { Browser().CallMethod("Navigate", {}); },
                    "Navigate takes one string argument"},
        FailureCase{"OnlyWebAddressesOpen",
                    [] { Browser().CallMethod("Navigate", {std::string("file:///etc/passwd")}); },
                    "Only http:// and https:// addresses are opened, not 'file:///etc/passwd'"}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(BrowserCommands, TriesTheBrowserListThenXdgOpen) {
    EXPECT_EQ(BrowserCommands(nullptr), std::vector<std::string>{"xdg-open"});
    // The empty entry between the two colons is dropped, while the blank before chromium stays: it
    // is left for CommandArguments to skip.
    EXPECT_EQ(BrowserCommands("firefox:: chromium --new-window"),
              (std::vector<std::string>{"firefox", " chromium --new-window", "xdg-open"}));
}

TEST(CommandArguments, SplitsWithoutAShellAndPlacesTheAddress) {
    // The characters ; and $( would mean something to a shell, so the address coming out unchanged
    // shows that none took part.
    const std::string url = "https://kkuuk.test/?a=1;b=$(id)";
    EXPECT_EQ(CommandArguments("firefox", url), (std::vector<std::string>{"firefox", url}));
    EXPECT_EQ(CommandArguments("'my browser' --url=%s --x=100%%", url),
              (std::vector<std::string>{"my browser", "--url=" + url, "--x=100%"}));
    // The escaped blank and the quoted one both stay inside their words; without "%s" the address
    // becomes the last argument.
    EXPECT_EQ(CommandArguments("a\\ b \"c d\"", url),
              (std::vector<std::string>{"a b", "c d", url}));
    EXPECT_THROW(CommandArguments("'open", url), AutomationError);
}

TEST(OpenInNewBrowser, StartsThePercentSCommandWithTheAddress) {
    const auto record = std::filesystem::temp_directory_path() / "kkuuk-automation-record";
    // A record left by an earlier run would satisfy Recorded at once, before the new process has
    // written anything.
    std::filesystem::remove(record);
    const ScopedEnvironment recordTo("KKUUK_BROWSER_RECORD", record.string());
    const ScopedEnvironment browser("BROWSER",
                                    std::string(KKUUK_FIXTURE_DIR) + "/record-browser --open=%s");
    AutomationObject object = Browser();
    object.SetProperty("Visible", true);
    object.CallMethod("Navigate", {std::string("https://kkuuk.test/")});
    EXPECT_EQ(Recorded(record, 2), "1\n--open=https://kkuuk.test/\n");
}

// The children of this process, read from /proc: a zombie stays listed until it is waited for.
std::vector<std::string> ChildProcesses() {
    std::vector<std::string> children;
    const std::string self = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
            continue;
        }
        // The program name stands in parentheses and may itself hold blanks or ")", so the fields
        // are read after the last ")". From "12 (a) b) S 7" this leaves "S 7": state S, parent 7.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string state, parent;
        fields >> state >> parent;
        if (parent == self) {
            children.push_back(entry.path().filename().string() + " " + state);
        }
    }
    return children;
}

TEST(OpenInNewBrowser, LeavesNoChildBehind) {
    const auto record = std::filesystem::temp_directory_path() / "kkuuk-automation-children";
    std::filesystem::remove(record);
    const ScopedEnvironment recordTo("KKUUK_BROWSER_RECORD", record.string());
    const ScopedEnvironment browser("BROWSER", std::string(KKUUK_FIXTURE_DIR) + "/record-browser");
    OpenInNewBrowser("https://kkuuk.test/");
    // The record proves that the program did run, so the empty list below cannot come from looking
    // too early.
    ASSERT_EQ(Recorded(record, 2), "1\nhttps://kkuuk.test/\n");
    EXPECT_EQ(ChildProcesses(), std::vector<std::string>{});
}

TEST(OpenInNewBrowser, NamesEveryCommandThatCouldNotStart) {
    const ScopedEnvironment browser("BROWSER", "/nonexistent/browser");
    // With this PATH xdg-open cannot be found even where it is installed, so both commands fail
    // and both must be named, in the order tried.
    const ScopedEnvironment path("PATH", "/nonexistent");
    try {
        OpenInNewBrowser("https://kkuuk.test/");
        FAIL() << "a browser started";
    } catch (const AutomationError& error) {
        EXPECT_STREQ(
            error.what(),
            "Cannot start a browser (/nonexistent/browser: execv: No such file or directory; "
            "xdg-open: execv: No such file or directory)");
    }
}

}  // namespace
}  // namespace kkuuk::automation
