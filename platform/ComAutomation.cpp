/*
 * Implements automation objects on COM. Create turns a ProgID into a class id, starts the server
 * and wraps its IDispatch in a ComDispatch, which looks up ids and converts arguments to VARIANTs
 * for each call. Failed HRESULTs become AutomationError, with the server's own description
 * preferred when it raised an exception. COM must be initialised on the calling thread before
 * Create.
 */
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <memory>

#include "Automation.h"
#include "system/WindowsText.h"

// On Windows the automation objects are the system's own: COM servers found by their ProgID
// and driven through IDispatch.
namespace kkuuk::automation {
namespace {

struct Released {
    void operator()(IUnknown* object) const { object->Release(); }
};
using DispatchReference = std::unique_ptr<IDispatch, Released>;

// A BSTR carries its length in front of the characters, so it must go back through SysFreeString
// rather than delete.
struct StringFreed {
    void operator()(BSTR text) const { SysFreeString(text); }
};
using AutomationString = std::unique_ptr<OLECHAR, StringFreed>;

AutomationString ToAutomationString(std::string_view text) {
    const std::wstring wide = WideFromUtf8(text);
    // Passing the length keeps embedded null characters. Empty text still gives a non-null BSTR,
    // so null here means the allocation failed.
    AutomationString string(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
    if (!string) {
        throw AutomationError(SystemMessage(static_cast<unsigned long>(E_OUTOFMEMORY)));
    }
    return string;
}

std::string ResultMessage(HRESULT result) {
    const std::string system = SystemMessage(static_cast<unsigned long>(result));
    if (!system.empty()) {
        return system;
    }
    char text[32];
    // Used when the system has no text for the code: 0x80020009 gives "OLE error 80020009".
    std::snprintf(text, sizeof text, "OLE error %.8x", static_cast<unsigned>(result));
    return text;
}

void Check(HRESULT result) {
    // FAILED tests the sign bit, so success codes other than S_OK, such as S_FALSE, pass.
    if (FAILED(result)) {
        throw AutomationError(ResultMessage(result));
    }
}

// The object's own account of an exception it raised, else the words for its code.
[[noreturn]] void ThrowException(EXCEPINFO& exception) {
    // A server may postpone filling in the texts; they must be fetched before any field is read.
    if (exception.pfnDeferredFillIn) {
        exception.pfnDeferredFillIn(&exception);
    }
    // The caller owns the three strings of an EXCEPINFO. This one is held until the throw has
    // copied its text; the other two are freed at once.
    const AutomationString description(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    if (description && SysStringLen(description.get()) > 0) {
        throw AutomationError(Utf8FromWide({description.get(), SysStringLen(description.get())}));
    }
    throw AutomationError(
        ResultMessage(exception.scode ? exception.scode : static_cast<HRESULT>(exception.wCode)));
}

class ComDispatch final : public Dispatch {
public:
    explicit ComDispatch(DispatchReference object) : object_(std::move(object)) {}

    std::optional<MemberId> IdOfName(std::string_view name) const override {
        const std::wstring wide = WideFromUtf8(name);
        LPOLESTR names[] = {const_cast<LPOLESTR>(wide.c_str())};
        DISPID member = DISPID_UNKNOWN;
        const HRESULT result =
            object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
        // Only these codes mean that the name is unknown, which lets Resolve report it by name;
        // other failures throw here.
        if (result == DISP_E_UNKNOWNNAME || result == DISP_E_MEMBERNOTFOUND) {
            return std::nullopt;
        }
        Check(result);
        return member;
    }

    // Strings go by reference, as a script passes its variables.
    void Invoke(MemberId member, Invocation invocation,
                const std::vector<Value>& arguments) override {
        // These own the strings for the length of the call; the variants merely point at them.
        std::vector<AutomationString> strings;
        // Sized up front because the variants keep addresses of its elements, which a reallocation
        // would invalidate.
        std::vector<BSTR> stringSlots(arguments.size());
        std::vector<VARIANTARG> variants(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            // IDispatch expects arguments in reverse: of three, argument 0 goes to index 2 and
            // argument 2 to index 0.
            VARIANTARG& variant = variants[arguments.size() - 1 - i];  // last argument first
            VariantInit(&variant);
            if (const bool* flag = std::get_if<bool>(&arguments[i])) {
                variant.vt = VT_BOOL;
                // VARIANT_TRUE is -1, not 1, so the bool cannot simply be assigned.
                variant.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
            } else {
                strings.push_back(ToAutomationString(std::get<std::string>(arguments[i])));
                stringSlots[i] = strings.back().get();
                variant.vt = VT_BSTR | VT_BYREF;
                variant.pbstrVal = &stringSlots[i];
            }
        }
        DISPID propertyPut = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{variants.data(), nullptr, static_cast<UINT>(variants.size()), 0};
        WORD flags = DISPATCH_METHOD;
        if (invocation == Invocation::PropertyPut) {
            // A property put must mark the new value as the named argument DISPID_PROPERTYPUT;
            // servers may reject the call without it.
            parameters.rgdispidNamedArgs = &propertyPut;
            parameters.cNamedArgs = 1;
            flags = DISPATCH_PROPERTYPUT;
        }
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception{};
        UINT badArgument = 0;
        const HRESULT status = object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags,
                                               &parameters, &result, &exception, &badArgument);
        // Cleared before the status is examined, so that a throw below cannot leak a returned
        // value.
        VariantClear(&result);
        if (status == DISP_E_EXCEPTION) {
            ThrowException(exception);
        }
        Check(status);
    }

private:
    DispatchReference object_;
};

}  // namespace

AutomationObject AutomationObject::Create(std::string_view progId) {
    const std::wstring name = WideFromUtf8(progId);
    CLSID server{};
    Check(CLSIDFromProgID(name.c_str(), &server));
    IDispatch* object = nullptr;
    Check(CoCreateInstance(server, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                           IID_IDispatch, reinterpret_cast<void**>(&object)));
    // The reference from CoCreateInstance is adopted without AddRef and released once, when the
    // ComDispatch is destroyed.
    return AutomationObject(std::make_unique<ComDispatch>(DispatchReference(object)));
}

}  // namespace kkuuk::automation
