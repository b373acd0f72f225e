#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kkuuk {

// Marks a message for xgettext where it is only stored, as in a table; Translate turns it into
// the user's language where it is shown.
constexpr const char* Translatable(const char* message) {
    return message;
}

// The message in the user's language, or as written, in English, where no catalogue has it.
// With arguments, each %s takes the next one and %1$s, %2$s… a given one, so that a translation
// may put them in an order of its own; %% is a percent sign.
std::string Translate(std::string_view message,
                      std::initializer_list<std::string_view> arguments = {});

// Chooses the language of the messages as the platform's rules say (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG; on Windows the user's display language). Until then, and where no
// catalogue matches, messages are English.
void UseUserLanguage();

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> arguments);

}  // namespace kkuuk
