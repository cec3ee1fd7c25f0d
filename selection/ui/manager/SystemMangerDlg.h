#pragma once

#include "core/ui/MyDialog.h"
#include "core/ui/WizardPages.h"
#include "selection/ui/manager/SystemManager.h"

#include <QRect>
#include <memory>

class CProject;
class CReportCtrl;
class QLabel;
class QMenu;
class QPushButton;

// The system manager panel beside the piping page: the project's systems, one row each with
// a status mark (passed or to be calculated), the row of the system drawn highlighted, the
// current system's indoor-unit count and
// combination ratio, and the buttons Calculate and More. Its context menu creates, deletes and
// renames systems (drawing directly) and copies one system's equipment onto another. The
// piping page creates it as a child of the main window and is its host.
class CSystemMangerDlg : public CMyDialog, public ISystemManagerPanel
{
    Q_OBJECT
public:
    // The status texts: a passed system and one that must be calculated (again).
    static constexpr const char16_t* kPassedMark = u"\u2714";
    static constexpr const char16_t* kFailedMark = u"\u2718";

    // Neither is owned; no host leaves the page's part out (see ISystemManagerHost).
    CSystemMangerDlg(CProject& project, ISystemManagerHost* host, QWidget* parent = nullptr);
    ~CSystemMangerDlg() override;

    QWidget* Widget() override { return this; }
    void CalculateAll() override;
    void Reset() override;
    void RefillSystemList() override { FillSystemList(); }
    void ShowSystemSummary(const QString& unitCount, const QString& ratio) override;
    void OnMore() override;

    void FillSystemList();
    // The texts of the panel, the current system's summary and the list, as on every showing.
    void UpdateTexts();
    // The system of the first selected row; none when no row is selected.
    CUnitSystem* GetSelectedSystem() const;
    void SelectSystem(const CUnitSystem* system);
    // The context menu for the selected system, not shown; its actions carry their
    // SystemCommand as data.
    QMenu* CreateSystemMenu();

    void OnListDblClk(int row);
    void OnListRClick(int row, const QPoint& globalPos);
    void OnCalculate();
    void OnNewSystem();
    void OnDelSystem();
    void OnRename();
    void OnCopySystem();
    void OnPasteSystem();
    void OnCalculateAll() { CalculateAll(); }

    CSystemManager& Manager() { return m_Manager; }
    CReportCtrl* List() const { return m_pList; }
    QPushButton* CalculateButton() const { return m_pCalculate; }
    QPushButton* MoreButton() const { return m_pMore; }

    QString m_szIUCountText;
    QString m_szRatioText;

    // As wide as the longest summary it may show in the language: a system full of units,
    // a ratio above 100 %.
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CProject& m_project;
    ISystemManagerHost m_DefaultHost;
    CSystemManager m_Manager;
    CReportCtrl* m_pList;           // 1036
    QPushButton* m_pCalculate;      // 1114
    QPushButton* m_pMore;           // 1115
    QLabel* m_pIUCount;             // 1130
    QLabel* m_pRatio;               // 1008
    std::unique_ptr<QMenu> m_pMenu; // shown last
};

// The panel's children for a client area of the size, given the heights of a label and of a
// button: the list on top, the two labels below it, then Calculate on the left and More on the
// right, each 0.48 of the width.
struct SystemPanelLayout
{
    QRect list, unitCount, ratio, calculate, more;
};
SystemPanelLayout LayOutSystemPanel(const QSize& client, int labelHeight, int buttonHeight);

// The panel while one exists.
extern CSystemMangerDlg* g_pSystemManagerDlg;
