#pragma once

#include "platform/grid/GridCell.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <map>
#include <set>
#include <vector>

class QPainter;
class QPrinter;
class QValidator;
class CInPlaceEdit;

// The table widget behind every table view of the programs. Fixed rows and columns are
// ordinary cells (texts, colours, merges) that do not scroll. Blocks of merged cells are
// drawn, hit and resized as one cell by their top-left cell. Scrolling moves by whole rows
// and columns, so a cell is either in view or scrolled out.
class CGridCtrl : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    // A child window over rect of parent; the id becomes the object name "grid<id>".
    bool Create(const QRect& rect, QWidget* parent, int id);
    int GetDlgCtrlID() const { return m_id; }

    // The hover tips a page wants the grid to show; -1 for none.
    int m_nTipMode = -1;

    // Counts. Rows and columns created anew start as plain, unmerged cells without picture;
    // blocks reaching past a removed row or column are cut back. An open edit ends first,
    // its text stored and reported, even when its cell is about to go.
    void SetRowCount(int rows);
    void SetColumnCount(int cols);
    void SetFixedRowCount(int rows);
    void SetFixedColumnCount(int cols);
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_cols; }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedCols; }
    bool IsValid(int row, int col) const;

    // Sizes in pixels; a width of 0 hides a column.
    void SetColumnWidth(int col, int width);
    void SetRowHeight(int row, int height);
    int GetColumnWidth(int col) const;
    int GetRowHeight(int row) const;
    int GetDefaultColumnWidth() const { return m_defaultWidth; }
    int GetDefaultRowHeight() const { return m_defaultHeight; }
    void SetColumnResize(bool on) { m_columnResize = on; }
    void SetRowResize(bool on) { m_rowResize = on; }

    // Content. An invalid colour gives the cell the grid's default back.
    void SetItemText(int row, int col, const QString& text);
    QString GetItemText(int row, int col) const;
    void SetItemFgColour(int row, int col, const QColor& colour = {});
    void SetItemBkColour(int row, int col, const QColor& colour = {});
    QColor GetItemFgColour(int row, int col) const;
    QColor GetItemBkColour(int row, int col) const;
    void SetItemFont(int row, int col, const QFont& font);
    // Writes the state bits and keeps the grid's selection in step with GVIS_SELECTED.
    void SetItemState(int row, int col, unsigned state);
    unsigned GetItemState(int row, int col) const;
    bool IsCellEditable(int row, int col) const;
    const CGridCellBase* GetCell(int row, int col) const;

    // A new type keeps the cell's text, state and merge, and drops its picture.
    void SetCellType(int row, int col, GridCellType type);
    void SetCheck(int row, int col, bool checked);
    bool GetCheck(int row, int col) const;

    void SetFixedBkColor(const QColor& c);
    void SetGridBkColor(const QColor& c);
    void SetGridLineColor(const QColor& c);
    QColor GetFixedBkColor() const { return m_fixedBk; }
    QColor GetGridBkColor() const { return m_gridBk; }

    // Merged blocks (inclusive ranges). A merge clipped to the grid; blocks it overlaps are
    // undone first, so merging the same cells again gives the new block.
    void MergeCellRange(int minRow, int minCol, int maxRow, int maxCol);
    // Undoes every block that has a cell in the range.
    void UnMergeCellRange(int minRow, int minCol, int maxRow, int maxCol);
    // The cell's rectangle in viewport coordinates (right and bottom inclusive), the whole
    // block's for a block owner; 0 when the cell is invalid or scrolled out of view.
    int GetMergedCellRect(int row, int col, QRect& rect) const;
    // The cell under a viewport point; a covered cell answers its block owner.
    CCellID CellFromPoint(const QPoint& point) const;

    // A picture file drawn fitted into the cell; a non-empty path makes the cell read-only,
    // an empty one editable again. The file is read at every paint. Callers refresh.
    void SetCellPicture(int row, int col, const QString& path);
    QString GetCellPicture(int row, int col) const;

    // Editing and selection.
    void SetEditable(bool on) { m_editable = on; }
    bool IsEditable() const { return m_editable; }
    // The in-place editor of a column accepts only what the validator accepts; owned by the grid.
    void SetColumnValidator(int col, QValidator* validator);
    bool EditCell(int row, int col);
    void SetListMode(bool on) { m_listMode = on; }
    bool GetListMode() const { return m_listMode; }
    void SetSingleRowSelection(bool on) { m_singleRow = on; }
    void SetFixedRowSelection(bool on) { m_fixedRowSelection = on; }
    // A click on a fixed-row cell of a scrolling column sorts the rows by that column, the
    // order turning with each click. Off until switched on.
    void SetHeaderSort(bool on) { m_headerSort = on; }
    bool GetHeaderSort() const { return m_headerSort; }
    // Orders the scrolling rows by the texts of a column (stable); blocks with a cell among
    // them are undone and the selection is cleared.
    void SortTextItems(int col, bool ascending);
    CCellRange GetSelectedCellRange() const;
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol);
    void ClearSelection();
    CCellID GetFocusCell() const { return m_focus; }
    void SetFocusCell(int row, int col);
    void EnsureVisible(int row, int col);

    void Refresh();
    // Prints every cell, fixed rows repeated on each page, scaled to the page width. Without a
    // printer the user chooses one; false when cancelled or nothing could be printed.
    bool Print(QPrinter* printer = nullptr);

signals:
    void clicked(int row, int col);
    void rightClicked(int row, int col);
    void doubleClicked(int row, int col);
    void beginLabelEdit(int row, int col);
    // After an in-place edit ended; the cell holds the new text.
    void endLabelEdit(int row, int col, bool changed);
    void selChanged(int row, int col);
    void checkToggled(int row, int col, bool checked);
    // The mouse moved over a cell (its block owner), -1, -1 outside the cells.
    void cellHovered(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Taken: the grid reports its right presses itself (rightClicked).
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CGridCellBase* cell(int row, int col);
    const CGridCellBase* cell(int row, int col) const;
    // Left/top edge of a column/row in viewport coordinates; scrolled-out cells lie before
    // the fixed area.
    int columnX(int col) const;
    int rowY(int row) const;
    int fixedWidth() const;
    int fixedHeight() const;
    int columnAt(int x) const;
    int rowAt(int y) const;
    CCellID rawCellAt(const QPoint& point) const;
    CCellRange blockOf(int row, int col) const;
    void unmergeBlock(const CCellID& owner);
    void clipMerges();
    void updatePositions() const;
    // After a change of counts or sizes: the positions, the scroll bars and the picture.
    void sizesChanged();
    // The rectangle (inclusive) of a block wherever it lies, scrolled out or not.
    QRect blockRect(const CCellRange& block) const;
    void drawCell(QPainter& painter, int row, int col, const QRect& rect) const;
    void printPage(QPainter& painter, int firstRow, int lastRow) const;
    void updateScrollBars();
    void setSelected(int row, int col, bool on);
    void selectForClick(const CCellID& cell, Qt::KeyboardModifiers mods);
    void moveFocus(int row, int col, Qt::KeyboardModifiers mods);
    void toggleCheck(int row, int col);
    void finishEdit(bool accept);
    // The cell a double click aims at (see m_press).
    CCellID aimedCell(const QMouseEvent* event) const;
    // Resize zones (cells measured as blocks).
    bool columnResizeTarget(const QPoint& p, CCellRange& block) const;
    bool rowResizeTarget(const QPoint& p, CCellRange& block) const;

    int m_id = 0;
    std::vector<CGridCellBase> m_cells; // row by row
    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    std::vector<int> m_widths;
    std::vector<int> m_heights;
    mutable std::vector<int> m_colPos; // prefix sums, rebuilt when dirty
    mutable std::vector<int> m_rowPos;
    mutable bool m_positionsDirty = true;
    int m_defaultWidth = 80;
    int m_defaultHeight = 24;
    int m_topRow = 0; // first non-fixed row in view
    int m_leftCol = 0;
    bool m_syncingScrollBars = false;

    QColor m_fixedBk;
    QColor m_gridBk;
    QColor m_lineColour;

    bool m_editable = true;
    bool m_listMode = false;
    bool m_singleRow = false;
    bool m_fixedRowSelection = false;
    bool m_headerSort = false;
    int m_sortColumn = -1; // of the last header sort
    bool m_sortAscending = false;
    bool m_columnResize = true;
    bool m_rowResize = true;
    std::set<std::pair<int, int>> m_selected; // cells with GVIS_SELECTED
    CCellID m_focus;
    CCellID m_anchor;

    CInPlaceEdit* m_editor = nullptr;
    CCellID m_editCell;
    QString m_editOldText;
    std::map<int, QPointer<QValidator>> m_validators;

    enum class Drag
    {
        None,
        Column,
        Row
    } m_drag = Drag::None;
    CCellRange m_dragBlock;
    CCellID m_lastHover{-2, -2};
    // The last left press: a double click aims at its cell, although that press scrolled a
    // half-shown cell into view and so moved the next one under the pointer.
    struct Press
    {
        CCellID cell;
        quint64 time = 0;
        QPoint global;
    } m_press;
};
