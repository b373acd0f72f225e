#include "FontFiles.h"

#include <filesystem>
#include <system_error>

namespace kkuuk {

std::string MainFontPath() {
    namespace fs = std::filesystem;
    const fs::path fileName = fs::path("fonts") / "Galmuri11.ttf";
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path besideProgram = program.parent_path() / KKUUK_DATA_FROM_BIN / fileName;
        // Whatever is there, even a link that leads nowhere, is the font that failed.
        if (fs::symlink_status(besideProgram, error).type() != fs::file_type::not_found) {
            return besideProgram.lexically_normal().string();
        }
    }
    return (fs::path(KKUUK_INSTALLED_DATA_DIR) / fileName).string();
}

}  // namespace kkuuk
