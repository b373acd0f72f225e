#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Late-bound automation objects of the Windows edition, COM servers (ComAutomation.cpp):
// created from a ProgID, their properties and methods looked up by name and then invoked, the
// way a script drives a browser.
namespace kkuuk::automation {

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Value = std::variant<bool, std::string>;
using MemberId = int;

enum class Invocation { PropertyPut, Method };

// What an automation server implements: names to member ids, and invocation by id.
class Dispatch {
public:
    virtual ~Dispatch() = default;
    virtual std::optional<MemberId> IdOfName(std::string_view name) const = 0;
    virtual void Invoke(MemberId member, Invocation invocation,
                        const std::vector<Value>& arguments) = 0;
};

// One reference to an automation object, released when it goes out of scope.
class AutomationObject {
public:
    // Creates the server registered under progId; fails with the system's words for "Invalid
    // class string" (or its code) when none is.
    static AutomationObject Create(std::string_view progId);

    explicit AutomationObject(std::unique_ptr<Dispatch> object) : object_(std::move(object)) {}

    void SetProperty(std::string_view name, Value value);
    void CallMethod(std::string_view name, const std::vector<Value>& arguments);

private:
    MemberId Resolve(std::string_view name) const;

    std::unique_ptr<Dispatch> object_;
};

}  // namespace kkuuk::automation
