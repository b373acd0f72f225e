#include "Automation.h"
#include "BrowserServer.h"
#include "messages/Translation.h"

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
    throw AutomationError(Translate("Invalid class string"));
}

}  // namespace kkuuk::automation
