#pragma once

class CGridCtrl;
class CRowData;
class QFont;
class QString;

// What the grids of the selection pages share: a title row, a fixed first column, lines 40
// pixels high of which one column may be edited.

struct GridTitle
{
    const char* key; // translated; empty for no title
    bool withUnit;   // a power title, followed by the power unit's suffix
};

// One title row and no lines, the fixed first column, the columns' widths.
void InitSelectionGrid(CGridCtrl& grid, const int* widths, int count);

// Writes the titles into row 0 of the first columns. A shown column starts from its own width
// (of `widths`), so that it keeps nothing of the titles and lines of another language or
// unit, and widens to the texts of its lines and to the longest word of its title; a title
// wider than its column breaks between words, and the title row grows to hold the tallest
// title.
void SetGridTitles(CGridCtrl& grid, const GridTitle* titles, const int* widths, int count);

// A data line 40 pixels high in the font, every cell read-only but the editable column's
// (-1: none).
void FormatDataLine(CGridCtrl& grid, int line, int editableColumn, const QFont& font);

// The row's room number, with its position among the room's rows when the room has several.
QString RowRoomLabel(const CRowData& row);

// Cells 4 to 9 of a row's line in the grouping and outdoor-unit grids: the row's shares of its
// room's cooling and heating loads, its unit's type picture, model and rated capacities.
void FillRowUnitCells(CGridCtrl& grid, int line, const CRowData& row);
