#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The keyboard layouts and input methods of the system, which tests stand in for.
class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    virtual std::vector<HKL> Installed() const = 0;
    virtual HKL Active() const = 0;
    virtual void Activate(HKL layout) = 0;
    // The input method's name; empty for a plain keyboard layout.
    virtual std::wstring Name(HKL layout) const = 0;
};

std::unique_ptr<KeyboardLayouts> SystemKeyboardLayouts();

// While the focus is in a text box, the input method the box names is active (or else a Korean
// layout); when the focus leaves the text boxes, the layout the user had comes back. Where no
// Korean layout is installed nothing changes.
class InputMethodSwitch {
public:
    explicit InputMethodSwitch(KeyboardLayouts& layouts) : layouts_(layouts) {}

    void EnterTextBox(std::wstring_view imeName);
    void LeaveTextBoxes();

private:
    HKL Korean(std::wstring_view imeName) const;

    KeyboardLayouts& layouts_;
    HKL previous_ = nullptr;
};
