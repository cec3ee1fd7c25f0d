#pragma once

#include "core/ui/MainDlg.h"
#include "dbaccess/AdoConnection.h"

#include <QWidget>
#include <array>

// The main window as the selection pages see it: every step enabled at first; records the
// flags the pages clear and how often they refreshed the step buttons. Installs itself.
class FakeMainDlg : public IMainDlg
{
public:
    FakeMainDlg()
    {
        flags.fill(1);
        g_pMainDlg = this;
    }
    ~FakeMainDlg() override { g_pMainDlg = nullptr; }

    QWidget* Window() override { return &window; }
    CAdoConnection& ProductDb() override { return connection; }
    int OpenProductDatabase() override { return 1; }
    int Step() const override { return kStepIUSelection; }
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
    void SetSubStep(StepBar, int) override {}
    QRect SystemPanelRect() const override { return {}; }
    void UpdateTitle() override {}

    // The flags of the steps from piping on, in order; 1 enabled.
    std::array<int, 4> PipingOnwards() const
    {
        return {flags[kFlagPipeDraw], flags[kFlagControlSelct], flags[kFlagElectricDraw],
                flags[kFlagResult]};
    }

    std::array<int, kStepFlagCount> flags{};
    int navRefreshes = 0;
    QWidget window;
    CAdoConnection connection;
};
