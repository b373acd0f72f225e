#pragma once

#include <string>

namespace kkuuk {

// The translation of message in the chosen catalogue, or message itself.
std::string TranslatedMessage(const std::string& message);

}  // namespace kkuuk
