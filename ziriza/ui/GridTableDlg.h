#pragma once

#include "ziriza/lib/EditorKinds.h"
#include "ziriza/lib/TableRecords.h"

#include <QDialog>
#include <QList>

class CAdoConnection;
class CGridCtrl;
class QPushButton;

// The base of Ziriza's table editors: one table of the product database in a grid, a caption
// row and then a row per record (grid column c shows field c + 1; field 0, the key, is never
// shown), edits written to their record as soon as a changed cell is left, and a row of
// buttons beneath the grid.
class CGridTableDlg : public QDialog
{
    Q_OBJECT

public:
    CGridCtrl* Grid() const { return m_Grid; }
    // A button by its number (1002 "增加一行" ...), null when the editor has none.
    QPushButton* Button(int id) const;
    CTableRecords& Records() { return m_RecordSet; }
    // The record of the first selected grid row; -1 without a selection.
    int SelectedRow() const;

    // Rows are added and deleted by the buttons 1002 and 1003; a delete asks first.
    void OnAddRow();
    void OnDeleteRow();

protected:
    struct GridSetup
    {
        int gridId;
        bool wholeRows;
        int fixedColumns;
        int columnWidth;
        CaptionList captions;
        int bottomMargin = 40; // pixels under the grid, for the buttons
    };

    CGridTableDlg(CAdoConnection& connection, bool resizable, QWidget* parent);

    // A button in the row beneath the grid, in the order added; a wide one takes twice the
    // width.
    QPushButton* AddButton(int id, const QString& text, bool wide = false);
    // Creates the grid and shows the table in it: a table that cannot be read leaves an empty
    // grid that takes no input. Call from the constructor of the most derived editor.
    void InitGrid(const GridSetup& setup, const QString& table);
    // Fills the grid from the records; every cell gets the colours its record calls for.
    void FillGrid();
    // The colours of a row, after the grid gave it its defaults.
    virtual void MarkRow(int row);
    // Makes a grid row the selection.
    void SelectRow(int row);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    CAdoConnection& m_Connection;
    CTableRecords m_RecordSet;
    CGridCtrl* m_Grid;

private:
    void OnEndEditCell(int row, int col, bool changed);
    QRect gridRect() const;

    GridSetup m_setup;
    QList<QPair<QPushButton*, bool>> m_buttons; // button, wide
};
