#pragma once

#include <QString>
#include <string>

// The UTF-8 form of text, code point by code point: a surrogate without its partner, as a
// length limit may leave at the end, becomes U+FFFD.
std::string Utf8FromText(const QString& text);
