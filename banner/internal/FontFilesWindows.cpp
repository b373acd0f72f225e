/*
 * Builds the font's path from the running program's own path and returns it as UTF-8. It does not
 * look whether the font is there, so a missing file shows only when it is opened.
 */
#include "FontFiles.h"

#include <windows.h>

#include <filesystem>
#include <string>

#include "FontFace.h"
#include "messages/Translation.h"
#include "system/WindowsText.h"

namespace kkuuk {

std::string MainFontPath() {
    // A long path can exceed MAX_PATH, so the buffer grows until the whole name fits.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) {
            throw FontError(Translate("Cannot find the program's own folder: %s",
                                      {SystemMessage(GetLastError())}));
        }
        // A name that was cut short returns the full buffer size: 260 from a buffer of 260 means
        // another try with 520.
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    const std::filesystem::path font = std::filesystem::path(program).parent_path() /
                                       KKUUK_DATA_FROM_BIN / L"fonts" / L"Galmuri11.ttf";
    return Utf8FromWide(font.lexically_normal().wstring());
}

}  // namespace kkuuk
