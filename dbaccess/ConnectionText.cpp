#include "dbaccess/ConnectionText.h"

#include <QStringList>

namespace {

const QString kProvider = QStringLiteral("Vantro.SQLCipher");

QString quoted(const QString& value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
        value.trimmed() == value)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QString BuildConnectionText(const QString& dataSource, const QString& password)
{
    return QLatin1String("Provider=") + kProvider + QLatin1String(";Data Source=") +
           quoted(dataSource) + QLatin1String(";Jet OLEDB:Database Password=") + quoted(password);
}

ConnectionParts ParseConnectionText(const QString& text)
{
    ConnectionParts parts;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        if (eq < 0)
            break;
        const QString key = text.mid(i, eq - i).trimmed();
        QString value;
        i = eq + 1;
        while (i < text.size() && text[i] == QLatin1Char(' '))
            ++i;
        if (i < text.size() && text[i] == QLatin1Char('"')) {
            for (++i; i < text.size(); ++i) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                        ++i;
                    else
                        break;
                }
                value += text[i];
            }
            i = text.indexOf(QLatin1Char(';'), i);
            i = i < 0 ? text.size() : i + 1;
        } else {
            qsizetype end = text.indexOf(QLatin1Char(';'), i);
            if (end < 0)
                end = text.size();
            value = text.mid(i, end - i).trimmed();
            i = end + 1;
        }
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0)
            parts.dataSource = value;
        else if (key.compare(QLatin1String("Jet OLEDB:Database Password"), Qt::CaseInsensitive) ==
                     0 ||
                 key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
            parts.password = value;
    }
    return parts;
}
