/*
 * Hands the QString's UTF-16 units, with their count, to the shared converter.
 */
#include "TextConversion.h"

#include "banner/Banner.h"

std::string Utf8FromText(const QString& text) {
    return kkuuk::Utf8FromUtf16(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
}
