#pragma once

#include <QList>

class QTextDocument;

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
// positions given are made (each break counted as a line of its own): for every row that could
// split, from the first row the layout splits or the first table holding a break on, and in the
// whole document where it will be laid out on another page (`everywhere`). A row taller than a
// page still runs on over the next. Positions as they stand once the breaks are made.
QList<RowStrut> RowStruts(const QTextDocument& document, const QList<int>& breaks, bool everywhere);

// Inserts the struts, the last first, in one edit.
void InsertStruts(QTextDocument& document, QList<RowStrut> struts);
