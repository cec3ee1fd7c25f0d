#pragma once

#include <QList>
#include <limits>

class QTextDocument;
class QTextTable;

// Each row of the report's tables kept on one page for print. Qt moves a row to the next page
// only when the first line of each of its cells falls past the page's foot, and otherwise lets
// each cell's lines run on over the page where they must, splitting the row (a name's pieces
// in lines below each other, or a taller line of another script beside shorter ones).

// Where a cell of a row that could split starts, and how tall the empty line must be that
// leads it: its text is drawn back up over that line, so that the row looks as it did, while
// its cells all fit on the page or all move, as one.
struct RowStrut
{
    int position;
    qreal height;
};

// The struts the rows of a document laid out in pages need to stay whole once the breaks at the
// positions given are made (each break counted as a line of its own) and the lines from `moved`
// on may stand otherwise: for every row that could split, from the first row the layout splits,
// the first table holding a break or the table holding `moved` on. A row taller than a page
// still runs on over the next. Positions as they stand once the breaks are made.
QList<RowStrut> RowStruts(const QTextDocument& document, const QList<int>& breaks,
                          int moved = std::numeric_limits<int>::max());

// Inserts the struts, the last first, in one edit.
void InsertStruts(QTextDocument& document, QList<RowStrut> struts);

// Gives a strut to each row of the table that the page's foot splits, from its first row on, as
// the table is laid out with the rows above it moved: a row that fits stays as it is. A document
// in pages not yet laid out whole is laid out again after each strut only as far as its layout
// had reached, the table and little beyond.
void KeepRowsWhole(QTextTable& table);
