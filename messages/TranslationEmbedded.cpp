/*
 * Picks one built-in catalogue from the user's list of languages and answers message lookups from
 * it. UseUserLanguage sets the process-wide choice that Chosen holds, and TranslatedMessage reads
 * it, giving the message back when there is no choice or no entry.
 */
#include <optional>

#include "EmbeddedCatalogues.h"
#include "MoCatalogue.h"
#include "Translation.h"
#include "TranslationCatalogue.h"
#include "UserLanguages.h"

namespace kkuuk {
namespace {

std::optional<MoCatalogue>& Chosen() {
    static std::optional<MoCatalogue> catalogue;
    return catalogue;
}

const EmbeddedCatalogue* CatalogueFor(std::string_view language) {
    for (const EmbeddedCatalogue& catalogue : EmbeddedCatalogues()) {
        if (catalogue.language == language) {
            return &catalogue;
        }
    }
    return nullptr;
}

}  // namespace

// "ko_KR" takes a catalogue for ko_KR, else for ko; English, the messages as written, ends the
// search.
void UseUserLanguage() {
    // Clears an earlier choice, so a call that matches nothing goes back to the messages as
    // written.
    Chosen().reset();
    for (const std::string& language : UserLanguages()) {
        const std::string_view name = language;
        const std::string_view base = name.substr(0, name.find('_'));
        // With only a "ko" catalogue, the list "fr", "en_US", "ko" stops at "en_US" and stays
        // English, since the user prefers that to Korean.
        if (base == "en") {
            return;
        }
        const EmbeddedCatalogue* catalogue = CatalogueFor(name);
        catalogue = catalogue != nullptr ? catalogue : CatalogueFor(base);
        if (catalogue != nullptr) {
            Chosen().emplace(catalogue->bytes);
            return;
        }
    }
}

std::string TranslatedMessage(const std::string& message) {
    if (Chosen().has_value()) {
        if (const auto translation = Chosen()->Find(message)) {
            return std::string(*translation);
        }
    }
    return message;
}

}  // namespace kkuuk
