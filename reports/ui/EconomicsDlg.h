#pragma once

#include "core/ui/MyDialog.h"
#include "reports/EconomicsEditor.h"

#include <array>

class CGridCtrl;
class CProject;
class CWMDateCtrl;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The economics analysis: per system an operating schedule and electricity prices over 2001,
// edited day by day on a calendar and an hour grid, and an EER; Calculate computes every
// system's annual energy and cost, writes the page "Economics Analysis.htm" of the window's
// results folder and shows it. OK and Cancel only hide the window, so what it holds lives on.
// The logic of the edits lies in CEconomicsEditor.
class CEconomicsDlg : public CMyDialog
{
    Q_OBJECT
public:
    // The calendar's context-menu commands.
    enum Command
    {
        kCopyOnShut = 32771,
        kPasteOnShut,
        kCopyOnShutToYear,
        kCopyOnShutToMonth,
        kCopyPrices,
        kPastePrices,
        kCopyPricesToYear,
        kCopyPricesToMonth,
    };

    explicit CEconomicsDlg(CProject& project, QWidget* parent = nullptr);
    ~CEconomicsDlg() override;

    // Writes the page from the systems' annual results and shows it in the viewer.
    void WriteEconomicsReport();
    void RunCommand(int command);

    void accept() override { hide(); }
    void reject() override { hide(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateTexts();
    // The hour grid's titles, their columns at least as wide as their words.
    void setHourTitles();
    void FillSystems();
    void RefreshMonth();
    void ShowDay(CWVCellData* day);
    void OnCalculate();
    void OnSystemChosen(int index);
    void OnDayClicked(CWVCellData* day);
    void OnDayRightClicked(CWVCellData* day, const QPoint& globalPos);
    void OnHourChecked(int row, int column, bool checked);
    void OnPriceEdited(int row, int column);

    CProject& m_Project;
    CEconomicsEditor m_Editor;
    QComboBox* m_pSystemBox;
    QComboBox* m_pMonthBox;
    QLabel* m_pEerLabel;
    QLineEdit* m_pEerEdit;
    CWMDateCtrl* m_pCalendar;
    CGridCtrl* m_pHourGrid;
    QPushButton* m_pCalculate;
    QMenu* m_pDayMenu;
};

extern CEconomicsDlg* g_pEconomicsDlg;
