/*
 * Lists the outline fonts of the system's Fonts folder, Gulim first, and keeps that list for every
 * later question. The folder is found, read, filtered by extension and sorted once, on the first
 * call to FacesCovering.
 */
#include "FallbackFontsWindows.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "system/WindowsText.h"

namespace kkuuk {
namespace {

namespace fs = std::filesystem;

fs::path FontsFolder() {
    wchar_t* folder = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder))) {
        fs::path path(folder);
        CoTaskMemFree(folder);
        return path;
    }
    // The shell requires this free even when the call failed; the path is then built from the
    // Windows directory instead.
    CoTaskMemFree(folder);
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    return fs::path(windows) / L"Fonts";
}

bool IsOutlineFontFile(const fs::path& file) {
    std::wstring extension = file.extension().wstring();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::towlower);
    return extension == L".ttf" || extension == L".ttc" || extension == L".otf";
}

// Gulim is the face Korean Windows falls back to; it ships in gulim.ttc, or as a look-alike
// in gulim.ttf. Then every other outline font in the folder, by name.
std::vector<FallbackFace> FolderFaces(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code forms do not throw on a file system error: a folder that cannot be opened
    // gives an empty list, and an error midway ends the loop with the files found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsOutlineFontFile(entry->path())) {
            files.push_back(entry->path());
        }
    }
    const auto rank = [](const fs::path& file) {
        std::wstring stem = file.stem().wstring();
        std::transform(stem.begin(), stem.end(), stem.begin(), ::towlower);
        return stem == L"gulim" ? 0 : 1;
    };
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        // Pairs compare rank first, then path: Gulim.ttc (0) comes before arial.ttf (1), though
        // its name sorts later.
        return std::make_pair(rank(a), a) < std::make_pair(rank(b), b);
    });
    std::vector<FallbackFace> faces;
    for (const fs::path& file : files) {
        // Index 0 takes only the first face of a .ttc collection.
        faces.push_back({Utf8FromWide(file.wstring()), 0});
    }
    return faces;
}

}  // namespace

std::vector<FallbackFace> FontsFolderFaces() {
    return FolderFaces(FontsFolder());
}

// The character is ignored, so a face returned here may lack it.
std::vector<FallbackFace> FallbackFonts::FacesCovering(char32_t /*codePoint*/) {
    if (!started_) {
        started_ = true;
        faces_ = lister_();
    }
    return faces_;
}

}  // namespace kkuuk
