/*
 * Translates a message and puts arguments in place of its placeholders. Translate calls
 * FillPlaceholders only when there are arguments, so without them a "%%" stays as two signs.
 */
#include "Translation.h"

#include <cstddef>

#include "TranslationCatalogue.h"

namespace kkuuk {

std::string Translate(std::string_view message, std::initializer_list<std::string_view> arguments) {
    const std::string translated = TranslatedMessage(std::string(message));
    return arguments.size() == 0 ? translated : FillPlaceholders(translated, arguments);
}

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> arguments) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            text += pattern[i];
            continue;
        }
        std::size_t end = i + 1;
        std::size_t index = next;
        std::size_t number = 0;
        // Stopping once number reaches 10 keeps it below 100, so a long run of digits cannot
        // overflow it.
        while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' && number < 10) {
            number = number * 10 + static_cast<std::size_t>(pattern[end] - '0');
            ++end;
        }
        if (end > i + 1) {
            // Requiring a character after the '$' keeps pattern[end] valid below. Otherwise only
            // the '%' is copied here, and the rest follows as ordinary text.
            if (number == 0 || end + 1 >= pattern.size() || pattern[end] != '$') {
                text += pattern[i];
                continue;
            }
            index = number - 1;
            ++end;
        }
        if (pattern[end] == '%' && end == i + 1) {
            text += '%';
            i = end;
        } else if (pattern[end] == 's' && index < arguments.size()) {
            text += arguments.begin()[index];
            // A numbered placeholder moves the count too: in "%2$s %s" the second one takes the
            // third argument, or stays as written if there are only two.
            next = index + 1;
            i = end;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kkuuk
