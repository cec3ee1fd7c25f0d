#pragma once

#include "core/ui/MyDialog.h"
#include "core/ui/WizardPages.h"
#include "load/ui/EstimateCommands.h"

class CGridCtrl;
class CLoadListDlg;
class QCheckBox;

// The load estimate page: the current room in a one-row grid, its loads estimated from load
// indices per m² or typed in directly; a right click offers the load index list.
class CLoadEstimateDlg : public CTransDialog, public ILoadEstimatePage
{
    Q_OBJECT

public:
    explicit CLoadEstimateDlg(QWidget* parent = nullptr);
    ~CLoadEstimateDlg() override;

    CRoom* CurrentRoom() const { return m_commands.Room(); }
    void SetCurrentRoom(CRoom* room) { m_commands.SetRoom(room); }
    // No room, and the grid cut back to its header row: nothing to type into.
    void ForgetRoom() override;
    void HideLoadIndexList() override { HideLoadList(); }
    void UpdateTexts() override;
    void FillRoomGrid() override;
    bool IsShown() const override { return isVisible(); }

    void OnInputDirectly();
    void OnGridEndEdit(int row, int column);
    void ShowLoadList();
    void ApplyLoadIndex(const QString& function, const QString& cool, const QString& heat);
    void HideLoadList();

    CGridCtrl* Grid() const { return m_Grid; }
    QCheckBox* InputDirectlyBox() const { return m_btnInputDirectly; }
    CLoadListDlg* LoadList() const { return m_pLoadListDlg; }
    int m_bInputDirectly = 0;

protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitGrid();
    int gridHeight() const;
    void placeControls();
    void applyCellStates();
    void showInputDirectly();

    CEstimateCommands m_commands;
    int m_widths[CEstimateCommands::ColumnCount] = {};
    QCheckBox* m_btnInputDirectly;
    CGridCtrl* m_Grid;
    CLoadListDlg* m_pLoadListDlg;
};

// Set while the page exists; the main window and the load index list reach it here.
extern CLoadEstimateDlg* g_pLoadEstimateDlg;
