#pragma once

#include <QColor>
#include <QList>
#include <QTableWidget>

// A report-style list: rows of text cells under column headings, whole rows selected, with
// per-cell text and background colours. Rows carry a pointer of the caller's (item data)
// beside their colours. Cells are not edited in place.
class CReportCtrl : public QTableWidget
{
    Q_OBJECT

public:
    explicit CReportCtrl(QWidget* parent = nullptr);

    // Appearance; the defaults are several rows selectable, a heading row, no grid lines.
    void SetSingleSelection(bool single);
    void SetHeaderVisible(bool visible);
    void SetGridLines(bool on);

    // Inserts a column at pos (at the end when pos is out of range) and answers its index.
    // The column's cells take its alignment; a negative width keeps the default width.
    int InsertColumn(int pos, const QString& heading, Qt::Alignment alignment = Qt::AlignHCenter,
                     int width = -1);
    void SetColumnHeading(int column, const QString& heading);
    QString GetColumnHeading(int column) const;
    int GetColumnCount() const { return columnCount(); }
    // Width 0 hides the column; its texts stay readable.
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    // Widens the shown columns where their headings of the current language need it (never
    // below their widths), and the list with them.
    void FitColumnsToHeadings();
    // Widens the shown columns where their headings or their cells' texts need it (never below
    // their widths) and answers the list's width that shows them all, its frame and vertical
    // scroll bar counted.
    int FitColumnsToTexts();

    // Inserts a row before row (at the end when row is negative or beyond the last) with text
    // in its first cell, and answers its index. New cells have the default colours.
    int InsertItem(int row, const QString& text);
    int GetItemCount() const { return rowCount(); }
    bool DeleteItem(int row);
    void DeleteAllItems();

    // False, and nothing changed, for a cell outside the list.
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const; // empty outside the list

    // The caller's pointer kept with a row; not owned.
    bool SetItemData(int row, void* data);
    void* GetItemData(int row) const;

    // An invalid colour gives the cell back its default colour.
    bool SetItemTextColor(int row, int column, const QColor& color);
    bool SetItemBkColor(int row, int column, const QColor& color);
    QColor GetItemTextColor(int row, int column) const; // invalid when default
    QColor GetItemBkColor(int row, int column) const;

    // -1 when no row is selected.
    int GetFirstSelectedItem() const;
    QList<int> GetSelectedItems() const; // in list order
    void SetItemSelected(int row, bool selected);

signals:
    // row and column are -1 where the point holds no cell.
    void rowClicked(int row, int column);
    void rowDoubleClicked(int row, int column);
    void rowRightClicked(int row, int column, const QPoint& globalPos);
    void focusLost();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The width that shows every shown column, each widened to its heading and, with `cells`,
    // to its cells' texts.
    int fitColumns(bool cells);
    QTableWidgetItem* cell(int row, int column) const;
    QTableWidgetItem* newCell(int column) const;
    bool setCellColor(int row, int column, int role, const QColor& color);
    QColor cellColor(int row, int column, int role) const;
};
