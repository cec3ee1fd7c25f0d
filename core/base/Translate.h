#pragma once

#include <QString>
#include <functional>

// Every text the user sees is written in English and passed through Translate; the English
// text is the key. The translation service installs itself here when it loads a language;
// until then, and for a key without a text, the key comes back unchanged.
QString Translate(const QString& key);

using Translator = std::function<QString(const QString& key)>;
void SetTranslator(Translator translator); // an empty function removes it
// Counts the translators set, so that output kept in its translated form can tell that the
// language changed since it was made.
int TranslatorGeneration();
