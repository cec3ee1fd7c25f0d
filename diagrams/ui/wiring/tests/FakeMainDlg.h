#pragma once

#include "core/ui/MainDlg.h"
#include "core/ui/WizardPages.h"
#include "dbaccess/AdoConnection.h"

#include <QList>
#include <QWidget>

// The main window as the controller and wiring pages see it: it records the sub-steps marked
// and the piping calculations asked for, answers them with `calculation`, and holds a system
// manager panel. Installs itself.
class FakeMainDlg : public IMainDlg, public ISystemManagerPanel
{
public:
    FakeMainDlg() : m_previous(g_pMainDlg) { g_pMainDlg = this; }
    ~FakeMainDlg() override { g_pMainDlg = m_previous; }

    QWidget* Window() override { return &window; }
    CAdoConnection& ProductDb() override { return connection; }
    int OpenProductDatabase() override { return 1; }
    int Step() const override { return kStepController; }
    int StepEnabled(int) const override { return 1; }
    void SetStepEnabled(int, int) override {}
    void UpdateNavButtons() override {}
    void ShowWorkflowButtons(int) override {}
    void ShowStartScreen() override {}
    int SelectionMode() const override { return 0; }
    void SetSelectionMode(int) override {}
    int SaveStyle() const override { return 0; }
    double SaveMinutes() const override { return 10; }
    int SaveAuto() const override { return 0; }
    void SetSubStep(StepBar bar, int n) override
    {
        if (bar == StepBar::Controller)
            subSteps << n;
    }
    QRect SystemPanelRect() const override { return {}; }
    void UpdateTitle() override {}
    int CalculateSystem(int resizePipes) override
    {
        calculations << resizePipes;
        return calculation;
    }
    ISystemManagerPanel* SystemManager() override { return this; }

    QWidget* Widget() override { return &panel; }
    void CalculateAll() override {}
    void Reset() override {}

    QList<int> subSteps;
    QList<int> calculations;
    int calculation = 1;
    QWidget window;
    QWidget panel;
    CAdoConnection connection;

private:
    IMainDlg* m_previous;
};
