#include "Automation.h"

#include "BrowserServer.h"

namespace kkuuk::automation {
namespace {

struct RegisteredServer {
    std::string_view progId;
    std::unique_ptr<Dispatch> (*create)();
};

// The servers this system knows; there is no registration at run time.
constexpr RegisteredServer kServers[] = {
    {"InternetExplorer.Application",
     []() -> std::unique_ptr<Dispatch> { return std::make_unique<BrowserServer>(); }},
};

}  // namespace

AutomationObject AutomationObject::Create(std::string_view progId) {
    for (const RegisteredServer& server : kServers) {
        if (server.progId == progId) {
            return AutomationObject(server.create());
        }
    }
    throw AutomationError("Invalid class string");
}

MemberId AutomationObject::Resolve(std::string_view name) const {
    if (const std::optional<MemberId> member = object_->IdOfName(name)) {
        return *member;
    }
    throw AutomationError("Method '" + std::string(name) + "' not supported by automation object");
}

void AutomationObject::SetProperty(std::string_view name, Value value) {
    object_->Invoke(Resolve(name), Invocation::PropertyPut, {std::move(value)});
}

void AutomationObject::CallMethod(std::string_view name, const std::vector<Value>& arguments) {
    object_->Invoke(Resolve(name), Invocation::Method, arguments);
}

}  // namespace kkuuk::automation
