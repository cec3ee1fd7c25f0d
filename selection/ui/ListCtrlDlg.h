#pragma once

#include "core/ui/MyDialog.h"
#include "selection/ModelList.h"

#include <functional>

class CReportCtrl;

// The pop-up list from which the user picks an indoor unit's model: every model of the unit's
// product table with its rated capacities and price, the model nearest the room's cooling load
// in red, the row's current model in white on blue. A click on a model picks it; a click on
// nothing or a click outside closes the list and changes nothing.
class CListCtrlDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CListCtrlDlg(QWidget* parent = nullptr);

    // What a pick does with the model (the page gives it to its current row).
    std::function<void(const ModelListItem& item, int fanSpeed)> m_OnPick;

    // Fills the list from the table and shows it with its top left at the point, or above the
    // point when it would reach below the screen (its bottom then one pixel below the point's
    // line of the cell's top).
    void Open(const QString& table, double targetLoad, const QString& currentModel, int gridLine,
              const QPoint& topLeft, int cellTop);
    // Picks a row of the list (what a click does).
    void PickRow(int row);

    CReportCtrl* List() const { return m_pList; }
    const QList<ModelListItem>& Items() const { return m_Items; }

    QString m_szTable;
    double m_dbTargetLoad = 0;
    QString m_szCurrentModel;
    int m_nGridLine = -1;
    int m_nFanSpeed = 0; // the rated (high) speed; the list offers no other

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    CReportCtrl* m_pList;
    QList<ModelListItem> m_Items;
};
