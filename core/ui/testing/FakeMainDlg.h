#pragma once

#include "core/ui/MainDlg.h"
#include "core/ui/WizardPages.h"
#include "dbaccess/AdoConnection.h"

#include <QList>
#include <QWidget>
#include <array>

// The main window as a page sees it, for the pages' tests. It shows `step`; every step is
// enabled at first; it records the sub-steps marked on the step's own bar, how often the step
// buttons were refreshed and the piping calculations asked for (of the current system and of
// all systems, both answered with `calculation`),
// and holds a system manager panel. Installs itself as g_pMainDlg while it lives.
class FakeMainDlg : public IMainDlg, public ISystemManagerPanel
{
public:
    FakeMainDlg(int step, StepBar bar);
    ~FakeMainDlg() override;

    QWidget* Window() override { return &window; }
    CAdoConnection& ProductDb() override { return connection; }
    int OpenProductDatabase() override { return 1; }
    int Step() const override { return m_step; }
    int StepEnabled(int flag) const override { return flags.at(size_t(flag)); }
    void SetStepEnabled(int flag, int enabled) override { flags.at(size_t(flag)) = enabled; }
    void UpdateNavButtons() override { ++navRefreshes; }
    void ShowWorkflowButtons(int) override {}
    void ShowStartScreen() override {}
    int SelectionMode() const override { return 0; }
    void SetSelectionMode(int) override {}
    int SaveStyle() const override { return 0; }
    double SaveMinutes() const override { return 10; }
    int SaveAuto() const override { return 0; }
    void SetSubStep(StepBar bar, int n) override;
    QRect SystemPanelRect() const override { return {}; }
    void UpdateTitle() override {}
    int CalculateSystem(int resizePipes) override;
    ISystemManagerPanel* SystemManager() override { return this; }

    QWidget* Widget() override { return &panel; }
    void CalculateAll() override {}
    void Reset() override {}

    // The flags of the steps from piping on, in order; 1 enabled.
    std::array<int, 4> PipingOnwards() const;

    std::array<int, kStepFlagCount> flags{};
    QList<int> subSteps;
    int navRefreshes = 0;
    QList<int> calculations;
    int calculation = 1;
    QWidget window;
    QWidget panel;
    CAdoConnection connection;

private:
    int m_step;
    StepBar m_bar;
    IMainDlg* m_previous;
};
