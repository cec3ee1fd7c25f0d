#include "diagrams/piping/PipingTexts.h"

#include "core/base/Numbers.h"
#include "core/base/Translate.h"

QString TranslateWithNumber(const char* key, double value)
{
    QString text = Translate(QString::fromUtf8(key));
    const qsizetype at = text.indexOf(QLatin1String("%g"));
    return at < 0 ? text : text.replace(at, 2, FormatNumber("%g", value));
}

QString TranslateWithText(const char* key, const QString& value)
{
    QString text = Translate(QString::fromUtf8(key));
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    return at < 0 ? text : text.replace(at, 2, value);
}
