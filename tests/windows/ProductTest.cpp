// What Explorer and the task bar show of the programs: their icon and version.
#include <gtest/gtest.h>

#include "tests/windows/WindowTesting.h"

namespace kkuuk::testing {
namespace {

// Loads the version block into info and has VerQueryValueW point value into it, so the string must
// be copied out before info is destroyed. The two failures give different texts in brackets, which
// tell them apart in a failed comparison.
std::wstring VersionString(const std::wstring& program, const wchar_t* name) {
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(program.c_str(), &ignored));
    if (info.empty() ||
        !GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(info.size()), info.data())) {
        return L"(no version resource)";
    }
    wchar_t* value = nullptr;
    UINT length = 0;
    // The block's name joins language 0x0412, Korean, and code page 0x04B0, which is 1200,
    // Unicode.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041204B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
        return L"(none)";
    }
    // The length includes the closing null: a value of five characters comes with length 6 and is
    // cut to 5. The test for zero keeps the unsigned subtraction from wrapping round.
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

// The icon and the version in Korean, the language of the version's strings.
bool HasKoreanIconAndVersion(const std::wstring& program) {
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const WORD korean = MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN);
    // The module is tested first because a null handle would make the search look in the running
    // test program itself.
    const bool found =
        module && FindResourceExW(module, RT_GROUP_ICON, L"MAINICON", korean) &&
        FindResourceExW(module, RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), korean);
    FreeLibrary(module);
    return found;
}

std::string Manifest(const std::wstring& program) {
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC found =
        module ? FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST) : nullptr;
    std::string text;
    if (found) {
        // The text is copied before FreeLibrary unmaps the resource, and its length comes from
        // SizeofResource because a manifest need not end in a null.
        text.assign(static_cast<const char*>(LockResource(LoadResource(module, found))),
                    SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

TEST(Product, BothProgramsCarryTheIconAndTheVersion) {
    for (const char* program : {KKUUK_WINDOW_PROGRAM, KKUUK_COMPANION_PROGRAM}) {
        const std::wstring path = WideFromUtf8(program);
        EXPECT_TRUE(HasKoreanIconAndVersion(path)) << program;
        EXPECT_EQ(Utf8FromWide(VersionString(path, L"ProductName")), "꾸욱 (kkuuk)") << program;
        EXPECT_EQ(Utf8FromWide(VersionString(path, L"ProductVersion")), KKUUK_VERSION) << program;
        // The manifest's version has one more part than KKUUK_VERSION: 1.2.3 would appear there as
        // 1.2.3.0.
        EXPECT_NE(Manifest(path).find(R"(name="kkuuk" version=")" KKUUK_VERSION R"(.0")"),
                  std::string::npos)
            << program;
        EXPECT_EQ(Utf8FromWide(VersionString(path, L"LegalCopyright")).find("Copyright"), 0u)
            << program;
        EXPECT_FALSE(VersionString(path, L"FileDescription").empty()) << program;
    }
}

TEST(Product, WindowShowsTheIconBigAndSmallAtItsResolution) {
    Application application;
    TForm1 form{Application::Guard};
    for (auto [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        // WM_GETICON lends the window's own icon, so it is not destroyed here.
        const auto icon =
            reinterpret_cast<HICON>(SendMessageW(form.Handle(), WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr) << "icon " << which;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetricsForDpi(metric, static_cast<UINT>(form.Dpi())));
        // GetIconInfo makes new bitmaps that belong to the caller, so both are deleted on each
        // pass.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

}  // namespace
}  // namespace kkuuk::testing
