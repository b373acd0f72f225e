/*
 * Checks how InputMethodSwitch picks a keyboard layout on entering a text box and gives the old
 * one back on leaving. Each test builds a FakeLayouts with chosen layouts and names, hands it to
 * the switch, then calls EnterTextBox and LeaveTextBoxes in the order a user's focus would cause.
 * The results are read from the fake: the layout now active and the list of activations. No real
 * keyboard layout is touched.
 */
#include <gtest/gtest.h>

#include <map>

#include "ui/windows/InputMethodSwitch.h"
#include "ui/windows/Unit1Form.h"

namespace {

HKL Layout(UINT_PTR value) {
    return reinterpret_cast<HKL>(value);
}

// The low word of a layout handle is its language: 0x0409 is US English, and 0x0412, shared by the
// next two, is Korean.
const HKL kEnglish = Layout(0x04090409);
const HKL kKoreanLayout = Layout(0x04120412);  // the Microsoft IME of today's Windows
const HKL kIme2000 = Layout(0xE0010412);

class FakeLayouts final : public KeyboardLayouts {
public:
    FakeLayouts(std::vector<HKL> installed, std::map<HKL, std::wstring> names)
        : installed_(std::move(installed)), names_(std::move(names)) {}

    std::vector<HKL> Installed() const override { return installed_; }
    HKL Active() const override { return active; }
    void Activate(HKL layout) override {
        active = layout;
        // Records repeats too, so a needless second activation shows up as an extra entry.
        activated.push_back(layout);
    }
    std::wstring Name(HKL layout) const override {
        const auto name = names_.find(layout);
        // A layout without an entry has an empty name, so it can't match a requested input method.
        return name == names_.end() ? L"" : name->second;
    }

    HKL active = kEnglish;
    std::vector<HKL> activated;

private:
    std::vector<HKL> installed_;
    std::map<HKL, std::wstring> names_;
};

TEST(InputMethodSwitch, TheNamedInputMethodWhileInTheTextBoxesAndThePreviousLayoutAfter) {
    FakeLayouts layouts({kEnglish, kKoreanLayout, kIme2000}, {{kIme2000, kEdit1ImeName}});
    InputMethodSwitch ime(layouts);
    ime.EnterTextBox(kEdit1ImeName);
    EXPECT_EQ(layouts.active, kIme2000);
    // Moving between boxes comes without a leave. The list below has just two entries, so this
    // call activates nothing and English is still the layout to return to.
    ime.EnterTextBox(kMemo1ImeName);  // Edit1 to Memo1
    ime.LeaveTextBoxes();
    EXPECT_EQ(layouts.activated, (std::vector<HKL>{kIme2000, kEnglish}));
    ime.LeaveTextBoxes();
    EXPECT_EQ(layouts.activated.size(), 2u) << "nothing more to give back";
}

TEST(InputMethodSwitch, AKoreanLayoutWhenTheNamedOneIsMissing) {
    FakeLayouts layouts({kEnglish, kKoreanLayout}, {{kKoreanLayout, L"Microsoft 입력기"}});
    InputMethodSwitch ime(layouts);
    ime.EnterTextBox(kMemo1ImeName);
    EXPECT_EQ(layouts.active, kKoreanLayout);
    ime.LeaveTextBoxes();
    EXPECT_EQ(layouts.active, kEnglish);
}

TEST(InputMethodSwitch, ChangesNothingWithoutAKoreanLayoutOrWhenItIsActive) {
    FakeLayouts english({kEnglish}, {});
    InputMethodSwitch withoutKorean(english);
    withoutKorean.EnterTextBox(kEdit1ImeName);
    withoutKorean.LeaveTextBoxes();
    EXPECT_TRUE(english.activated.empty());

    FakeLayouts korean({kEnglish, kKoreanLayout}, {});
    // Set directly rather than through Activate, so the list starts empty and any entry would come
    // from the switch.
    korean.active = kKoreanLayout;
    InputMethodSwitch alreadyKorean(korean);
    alreadyKorean.EnterTextBox(kEdit1ImeName);
    alreadyKorean.LeaveTextBoxes();
    EXPECT_TRUE(korean.activated.empty());
}

TEST(InputMethodSwitch, TheFormNamesTheKoreanInputMethodForBothTextBoxes) {
    EXPECT_EQ(std::wstring(kEdit1ImeName), L"한국어 입력 시스템 (IME 2000)");
    EXPECT_EQ(std::wstring(kMemo1ImeName), kEdit1ImeName);
}

}  // namespace
