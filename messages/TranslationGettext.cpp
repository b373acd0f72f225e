#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "Translation.h"
#include "TranslationCatalogue.h"

namespace kkuuk {
namespace {

constexpr const char* kDomain = "kkuuk";

// The catalogues beside the program, in the build tree and a home install, else where the
// package installs them.
std::string LocaleDirectory() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path beside = program.parent_path() / KKUUK_LOCALE_FROM_BIN;
        if (fs::is_directory(beside, error)) {
            return beside.lexically_normal().string();
        }
    }
    return KKUUK_INSTALLED_LOCALE_DIR;
}

}  // namespace

void UseUserLanguage() {
    // LC_CTYPE too, so that the C library's own messages (strerror) come in the locale's
    // characters rather than as question marks; the rest stays "C".
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, LocaleDirectory().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string TranslatedMessage(const std::string& message) {
    // gettext's translation of "" is the catalogue's header.
    return message.empty() ? message : dgettext(kDomain, message.c_str());
}

}  // namespace kkuuk
