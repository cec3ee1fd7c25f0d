#pragma once

#include <QStringList>

class CGridCtrl;

// The width a column needs to show the one-line texts of its cells from `firstRow` down whole,
// as the grid draws them: the text margins, a check box before the text and the cell's line.
// A block merged down the column alone counts; one over several columns does not.
int ColumnTextWidth(const CGridCtrl& grid, int col, int firstRow);

// How many cell texts the fitting measured; for tests.
int ColumnTextsMeasured();

// The width that shows the first columns of a grid, every one unless told, with its frame and
// beside its vertical scroll bar.
int GridWidthShowing(const CGridCtrl& grid, int columns = -1);

// Every shown column widened to ColumnTextWidth, and the last column of a block over several
// columns to what the block's text needs beyond the others; none is narrowed, a hidden one
// stays hidden.
void WidenColumnsToTexts(CGridCtrl& grid, int firstRow);

// Writes the titles into row 0 of the first columns. A shown column widens to the longest word
// of its title; a title wider than its column breaks between words, and the title row grows to
// hold the tallest title.
void SetTitleRow(CGridCtrl& grid, const QStringList& titles);
