#pragma once

#include "core/ui/WizardPages.h"
#include "selection/ui/Grouping.h"

class CGridCtrl;
class QLabel;
class QPushButton;

// Wizard step 5: the indoor-unit rows grouped into refrigerant systems. "GROUP BY" regroups
// every row (by room, by floor, all in one, none); a row's group can be typed in the grid or
// made new from its context menu. The page's logic is in Grouping.h.
class CIUGroupDlg : public CIUGroupPage
{
    Q_OBJECT

public:
    explicit CIUGroupDlg(QWidget* parent = nullptr);

    void UpdateTexts() override;
    void FillGrid() override;
    int CheckSystemGrouping() override;

    // What the menus and the grid's editing do.
    void OnGroupingCommand(GroupingCommand command);
    void OnGridRightClick(int line, int col, bool showMenu = true);
    void OnNewGrouping();
    void OnBeginEdit(int line, int col);
    void OnEndEdit(int line, int col);

    CGridCtrl* Grid() const { return m_pGrid; }
    QPushButton* GroupByButton() const { return m_pGroupBy; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showGroupByMenu();
    void layOut();

    QPushButton* m_pGroupBy;
    QLabel* m_pHelp;
    CGridCtrl* m_pGrid;
    QString m_szEditText;
    int m_nRightLine = -1;
};
