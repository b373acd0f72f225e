/*
 * Turns by-name property sets and method calls into invocations by id: each call resolves its name
 * afresh on the owned object, and an unknown name throws before anything is invoked.
 */
#include "Automation.h"
#include "messages/Translation.h"

namespace kkuuk::automation {

MemberId AutomationObject::Resolve(std::string_view name) const {
    if (const std::optional<MemberId> member = object_->IdOfName(name)) {
        return *member;
    }
    throw AutomationError(Translate("Method '%s' not supported by automation object", {name}));
}

void AutomationObject::SetProperty(std::string_view name, Value value) {
    object_->Invoke(Resolve(name), Invocation::PropertyPut, {std::move(value)});
}

void AutomationObject::CallMethod(std::string_view name, const std::vector<Value>& arguments) {
    object_->Invoke(Resolve(name), Invocation::Method, arguments);
}

}  // namespace kkuuk::automation
