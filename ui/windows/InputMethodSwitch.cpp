/*
 * Switches the thread's keyboard layout for a text box and back afterwards. EnterTextBox finds a
 * layout through Korean and keeps the one it replaces in previous_; LeaveTextBoxes activates that
 * one again. A null previous_ means there is nothing to restore, so leaving without a switch does
 * nothing.
 */
#include "InputMethodSwitch.h"

#include <imm.h>

namespace {

constexpr WORD kKorean = MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN);

class SystemLayouts final : public KeyboardLayouts {
public:
    std::vector<HKL> Installed() const override {
        // The first call only counts the layouts; the second fills the list, and its result trims
        // it.
        std::vector<HKL> layouts(static_cast<std::size_t>(GetKeyboardLayoutList(0, nullptr)));
        layouts.resize(static_cast<std::size_t>(
            GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data())));
        return layouts;
    }
    HKL Active() const override { return GetKeyboardLayout(0); }
    void Activate(HKL layout) override { ActivateKeyboardLayout(layout, 0); }
    std::wstring Name(HKL layout) const override {
        std::wstring name(static_cast<std::size_t>(ImmGetDescriptionW(layout, nullptr, 0)), L'\0');
        // The length leaves out the terminator, which the buffer size must count.
        name.resize(ImmGetDescriptionW(layout, name.data(), static_cast<UINT>(name.size() + 1)));
        return name;
    }
};

}  // namespace

std::unique_ptr<KeyboardLayouts> SystemKeyboardLayouts() {
    return std::make_unique<SystemLayouts>();
}

HKL InputMethodSwitch::Korean(std::wstring_view imeName) const {
    HKL korean = nullptr;
    for (HKL layout : layouts_.Installed()) {
        if (!imeName.empty() && layouts_.Name(layout) == imeName) {
            return layout;
        }
        // The low word of a layout handle is its language. The first Korean layout is the fallback
        // while the search for the name goes on.
        if (!korean && LOWORD(reinterpret_cast<UINT_PTR>(layout)) == kKorean) {
            korean = layout;
        }
    }
    return korean;
}

void InputMethodSwitch::EnterTextBox(std::wstring_view imeName) {
    if (previous_) {
        return;  // from one text box into the other
    }
    const HKL korean = Korean(imeName);
    const HKL active = layouts_.Active();
    // With previous_ left null here, leaving keeps the user's layout.
    if (!korean || korean == active) {
        return;
    }
    previous_ = active;
    layouts_.Activate(korean);
}

void InputMethodSwitch::LeaveTextBoxes() {
    if (previous_) {
        layouts_.Activate(previous_);
        previous_ = nullptr;
    }
}
