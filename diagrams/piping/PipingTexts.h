#pragma once

#include <QString>

// Translated texts with values put in. The translated text is never used as a printf format:
// it comes from the database, so only its one placeholder is replaced.

// The translation of the key with its "%g" replaced by the number.
QString TranslateWithNumber(const char* key, double value);
// The translation of the key with its "%s" replaced by the text.
QString TranslateWithText(const char* key, const QString& text);
