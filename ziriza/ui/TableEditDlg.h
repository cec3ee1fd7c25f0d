#pragma once

#include "core/services/PerformanceTableName.h"
#include "ziriza/lib/PerformanceTableList.h"
#include "ziriza/ui/GridTableDlg.h"

#include <QVariantList>

class QMenu;

// Any table of the product database in the grid manner of the table editors, with a context
// menu to find values, move a record up or down and copy a record's values onto another. In
// mode 1 (an outdoor product table) the rows of models that lack a cooling or heating table
// are red and two buttons open a model's tables; mode 2 (a performance table) has narrow
// columns; mode -1 is a plain table.
class CTableEditDlg : public CGridTableDlg
{
    Q_OBJECT

public:
    enum Mode
    {
        Plain = -1,
        OutdoorProducts = 1,
        Performance = 2,
    };

    CTableEditDlg(CAdoConnection& connection, const QString& table, int mode,
                  QWidget* parent = nullptr);

    int GetMode() const { return m_nMode; }
    const QString& GetTableName() const { return m_strTableName; }

    // The context menu: find, move up, move down, copy, paste.
    QMenu* CreateContextMenu();
    void OnFind();
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnCoolingTable();
    void OnHeatingTable();

private:
    void MarkRow(int row) override;
    void OnGridRightClick(int row, int col);
    // Exchanges the selected record with its neighbour (-1 above, +1 below).
    void moveSelected(int step);
    void openPerformanceTable(PerformanceKind kind);

    int m_nMode;
    CPerformanceTableSet m_arrPerformanceTables;
    QVariantList m_arrClipboard; // a record's stored values, fields 1 on
    QString m_strTableName;
};
