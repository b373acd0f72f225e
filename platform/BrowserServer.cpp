/*
 * Turns calls addressed by member name or id into one stored flag and one launched browser. A
 * caller gets an id from IdOfName and passes it to Invoke, which checks the kind of access, then
 * the arguments, and acts last. A rejected call therefore ends in an AutomationError, with
 * visible_ unchanged and no browser started.
 */
#include "BrowserServer.h"

#include "BrowserLauncher.h"

namespace kkuuk::automation {
namespace {

constexpr MemberId kVisible = 1;
constexpr MemberId kNavigate = 2;

template <class Kind>
const Kind& OnlyArgument(std::string_view member, const std::vector<Value>& arguments,
                         std::string_view kindName) {
    // The count is tested first because front() on an empty vector is undefined.
    if (arguments.size() != 1 || !std::holds_alternative<Kind>(arguments.front())) {
        throw AutomationError(std::string(member) + " takes one " + std::string(kindName) +
                              " argument");
    }
    return std::get<Kind>(arguments.front());
}

void Expect(std::string_view member, Invocation wanted, Invocation given) {
    if (wanted != given) {
        throw AutomationError(std::string(member) + (wanted == Invocation::Method
                                                         ? " is a method, not a property"
                                                         : " is a property, not a method"));
    }
}

}  // namespace

std::optional<MemberId> BrowserServer::IdOfName(std::string_view name) const {
    if (name == "Visible") {
        return kVisible;
    }
    if (name == "Navigate") {
        return kNavigate;
    }
    return std::nullopt;
}

void BrowserServer::Invoke(MemberId member, Invocation invocation,
                           const std::vector<Value>& arguments) {
    switch (member) {
        case kVisible:
            Expect("Visible", Invocation::PropertyPut, invocation);
            // The flag is just remembered for IsVisible; Navigate does not read it.
            visible_ = OnlyArgument<bool>("Visible", arguments, "boolean");
            return;
        case kNavigate:
            Expect("Navigate", Invocation::Method, invocation);
            OpenInNewBrowser(OnlyArgument<std::string>("Navigate", arguments, "string"));
            return;
        default:
            // Reached when the caller passes an id that IdOfName did not hand out.
            throw AutomationError("Unknown member id " + std::to_string(member));
    }
}

}  // namespace kkuuk::automation
