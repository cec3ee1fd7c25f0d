#include "core/base/Texts.h"

#include "core/base/Numbers.h"

QByteArray ToNarrowString(const QString& text)
{
    return text.toUtf8();
}

void SplitString(QStringList& pieces, const QString& text, const QString& separator)
{
    pieces.clear();
    if (separator.isEmpty()) {
        if (!text.isEmpty())
            pieces << text;
        return;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        const QString piece = text.mid(start, at < 0 ? -1 : at - start);
        if (!piece.isEmpty())
            pieces << piece;
        if (at < 0)
            return;
        start = at + separator.size();
    }
}

void SplitInThree(QString& first, QString& second, QString& third, const QString& text,
                  const QString& separator)
{
    QStringList pieces;
    SplitString(pieces, text, separator);
    QString* outputs[] = {&first, &second, &third};
    for (qsizetype i = 0; i < 3 && i < pieces.size(); ++i)
        *outputs[i] = pieces[i];
}

bool StringInArray(const QString& text, const QStringList& list)
{
    return list.contains(text, Qt::CaseSensitive);
}

bool EqualsNoCase(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

QString StripCombinationSuffix(const QString& model)
{
    qsizetype at = model.indexOf(QLatin1String("COMBINATION"));
    if (at < 0)
        at = model.indexOf(QLatin1String("Combination"));
    return at > 0 ? model.left(at) : model;
}

double ParseNumberAfterFirstChar(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Sizes are written with a diameter sign in front; one written without a sign must not
    // lose its first digit.
    const QChar first = text.front();
    const bool bare =
        (first >= QLatin1Char('0') && first <= QLatin1Char('9')) || first == QLatin1Char('.');
    return LeadingNumber(bare ? text : text.mid(1));
}

QString FormatKwFromW(const QString& watts)
{
    return FormatNumber("%0.1f", LeadingNumber(watts) * 0.001);
}
