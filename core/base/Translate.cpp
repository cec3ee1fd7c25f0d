#include "core/base/Translate.h"

namespace {

Translator& currentTranslator()
{
    static Translator translator;
    return translator;
}

int& generation()
{
    static int count = 0;
    return count;
}

} // namespace

QString Translate(const QString& key)
{
    const Translator& translator = currentTranslator();
    return translator ? translator(key) : key;
}

void SetTranslator(Translator translator)
{
    currentTranslator() = std::move(translator);
    ++generation();
}

int TranslatorGeneration()
{
    return generation();
}
