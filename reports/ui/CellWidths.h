#pragma once

#include <QtGlobal>

class QTextBlock;
class QTextDocument;

// Each cell of the report's tables as wide as its lines are laid out. Qt makes a column no
// narrower than what its cells' blocks measure (QTextLayout::minimumWidth), and that measure ends
// a run of text wherever its script or its format changes: "Headquarters본사사옥" measures as
// wide as "Headquarters", though a line no more breaks there than inside any word. A column made
// that narrow lets the word run on into the next column.

// How narrow the block's lines may be laid out: as wide as the widest run of its text that no
// line breaks.
qreal NarrowestWidth(const QTextBlock& block);

// Which cells to hold: all of them, or those whose names break where print marked them
// (kBreakHere), their runs now shorter.
enum class HeldCells
{
    All,
    WithBreaks,
};

// Holds each cell that Qt measures narrower than its widest run that wide: by a block at the
// cell's foot that shows nothing and stands no higher than nothing, with a margin that wide. A
// cell held before is held at what it now holds.
void HoldCellWidths(QTextDocument& document, HeldCells cells);
