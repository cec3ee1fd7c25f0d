#include "core/services/PerformanceTableName.h"

QString PerformanceTableStem(const QString& text)
{
    QString stem = text;
    for (const QChar c : {u'/', u'-', u'.', u'(', u')'})
        stem.replace(c, QLatin1Char('_'));
    stem.remove(QLatin1Char(' '));
    return stem;
}

QString PerformanceTableName(const QString& model, PerformanceKind kind)
{
    return PerformanceTableStem(model) +
           QLatin1String(kind == PerformanceKind::Cooling ? "_C" : "_H");
}
