#include "TextConversion.h"

#include "banner/Banner.h"

std::string Utf8FromText(const QString& text) {
    std::string utf8;
    utf8.reserve(static_cast<std::size_t>(text.size()) * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kkuuk::AppendUtf8(utf8, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else {
            kkuuk::AppendUtf8(utf8, unit);  // a lone surrogate comes out as U+FFFD
        }
    }
    return utf8;
}
