#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small text helpers every subsystem shares.

// The text in UTF-8, the narrow encoding of the node-tree store and of file names. The whole
// text is converted; nothing is cut.
QByteArray ToNarrowString(const QString& text);

// Empties pieces, then appends the pieces of text between occurrences of separator, left to
// right. Empty pieces are dropped: "a,,b," gives a and b; ",a" gives a. An empty separator
// leaves the text whole.
void SplitString(QStringList& pieces, const QString& text, const QString& separator);

// Splits as SplitString does and copies pieces 0, 1 and 2 into first, second and third; an
// output whose piece does not exist keeps its value.
void SplitInThree(QString& first, QString& second, QString& third, const QString& text,
                  const QString& separator);

// Exact, case-sensitive membership.
bool StringInArray(const QString& text, const QStringList& list);

// Equal after both texts are turned to capitals.
bool EqualsNoCase(const QString& a, const QString& b);

// A combination table's name without its suffix: the text before the first "COMBINATION" (or,
// when that word is absent, before the first "Combination") when the word does not begin the
// text; otherwise the text unchanged. Nothing is trimmed.
QString StripCombinationSuffix(const QString& model);

// The number of a pipe size written with a diameter sign in front ("Φ12.7" gives 12.7); 0
// when nothing numeric follows. A size written without a sign is read whole.
double ParseNumberAfterFirstChar(const QString& text);

// A power text in W as kW with one decimal ("2800" gives "2.8").
QString FormatKwFromW(const QString& watts);
