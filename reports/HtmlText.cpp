#include "reports/HtmlText.h"

QString HtmlValue(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("&nbsp;") : value.toHtmlEscaped();
}

QString ReplaceFirst(const QString& text, const QString& placeholder, const QString& value)
{
    return ReplaceFirstMarkup(text, placeholder, HtmlValue(value));
}

QString ReplaceFirstMarkup(const QString& text, const QString& placeholder, const QString& markup)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0)
        return text;
    QString result = text;
    return result.replace(at, placeholder.size(), markup);
}
