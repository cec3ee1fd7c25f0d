#pragma once

#include <QChar>
#include <QList>
#include <QSizeF>

class QTextDocument;

// The report's tables fitted to the paper's width for print.

// Keeps a word whole where a line could break inside it (after a hyphen or a slash).
constexpr QChar kWordJoiner(0x2060);
// Where a name too long for its column breaks.
constexpr QChar kBreakHere(0x200B);

// Scripts whose lines break between any two of their characters.
bool WrittenWithoutBlanks(QChar c);

// Inserts the character at each of the document's positions in one edit, the last first, so
// that the positions still to come stay where they were.
void InsertAt(QTextDocument& document, QList<int> positions, QChar c);

// How the tables of a document laid out in pages fit the page's width: where the names they
// hold break, and the page to lay the document out on.
struct FittedTables
{
    QSizeF page;
    QList<int> breaks;
};

// A table wider than the page with each word whole breaks the names it holds (words longer than
// any label, in its rows and its titles): after their hyphens first, inside a part only where
// the part alone is too long, into pieces as wide as the page lets them be, and never narrower
// than the widest word the table keeps whole. Where that cannot fit a table, the report is laid
// out on a page as much larger as it needs, to be printed that much smaller, as browsers print.
FittedTables FitTables(QTextDocument& document, QSizeF page);

// Lays the document out on a page larger than the one given where a table comes out wider than
// its words foretold.
void WidenForTables(QTextDocument& document, QSizeF page);
