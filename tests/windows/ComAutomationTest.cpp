#include <gtest/gtest.h>

#include "app/windows/Application.h"
#include "platform/Automation.h"

// These drive the browser server registered in the Wine prefix, which opens a window on the
// test display.
namespace kkuuk::automation {
namespace {

class ComAutomation : public ::testing::Test {
protected:
    Application application_;  // COM for this thread
};

std::string FailureOf(void (*action)()) {
    try {
        action();
    } catch (const AutomationError& error) {
        return error.what();
    }
    return "no failure";
}

// Windows has words for these results; Wine has none, and then the code stands in for them.
bool IsSystemWordsOrCode(const std::string& failure, const char* words, const char* code) {
    return failure == words || failure == std::string("OLE error ") + code;
}

TEST_F(ComAutomation, UnregisteredProgIdGivesTheSystemsWordsOrTheCode) {
    const std::string failure = FailureOf([] { AutomationObject::Create("Kkuuk.NoSuchServer"); });
    EXPECT_TRUE(IsSystemWordsOrCode(failure, "Invalid class string", "800401f3")) << failure;
}

TEST_F(ComAutomation, BrowserIsShownAndNavigates) {
    AutomationObject browser = AutomationObject::Create("InternetExplorer.Application");
    EXPECT_NO_THROW(browser.SetProperty("Visible", true));
    EXPECT_NO_THROW(browser.CallMethod("Navigate", {std::string("about:blank")}));
}

TEST_F(ComAutomation, UnknownNameIsNamed) {
    EXPECT_EQ(
        FailureOf([] {
            AutomationObject::Create("InternetExplorer.Application").SetProperty("Sparkle", true);
        }),
        "Method 'Sparkle' not supported by automation object");
}

TEST_F(ComAutomation, CallTheObjectRefusesGivesTheSystemsWordsOrTheCode) {
    // Navigate takes an address: without one, the server refuses the call.
    const std::string failure = FailureOf([] {
        AutomationObject::Create("InternetExplorer.Application").CallMethod("Navigate", {});
    });
    EXPECT_TRUE(IsSystemWordsOrCode(failure, "Invalid number of parameters", "8002000e"))
        << failure;
}

}  // namespace
}  // namespace kkuuk::automation
