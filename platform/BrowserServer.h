#pragma once

#include "Automation.h"

namespace kkuuk::automation {

// The browser behind "InternetExplorer.Application": "Visible" (a boolean property) says the
// window is to be shown, "Navigate" (a method taking one string) opens the address in a new
// browser process.
class BrowserServer final : public Dispatch {
public:
    std::optional<MemberId> IdOfName(std::string_view name) const override;
    void Invoke(MemberId member, Invocation invocation,
                const std::vector<Value>& arguments) override;

    bool IsVisible() const { return visible_; }

private:
    bool visible_ = false;
};

}  // namespace kkuuk::automation
