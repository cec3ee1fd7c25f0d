#pragma once

#include "core/ui/MainDlg.h"
#include "dbaccess/AdoConnection.h"

#include <QList>
#include <QWidget>
#include <array>

// Stands in for the main window: records the sub-steps marked and keeps the step flags.
class FakeMainDlg : public IMainDlg
{
public:
    FakeMainDlg()
    {
        m_flags.fill(1);
        m_previous = g_pMainDlg;
        g_pMainDlg = this;
    }
    ~FakeMainDlg() override { g_pMainDlg = m_previous; }

    QWidget* Window() override { return &m_window; }
    CAdoConnection& ProductDb() override { return m_db; }
    int OpenProductDatabase() override { return 0; }
    int Step() const override { return kStepLoad; }
    int StepEnabled(int flag) const override { return m_flags.at(flag); }
    void SetStepEnabled(int flag, int enabled) override { m_flags.at(flag) = enabled; }
    void UpdateNavButtons() override { ++navUpdates; }
    void ShowWorkflowButtons(int) override {}
    void ShowStartScreen() override {}
    int SelectionMode() const override { return 0; }
    void SetSelectionMode(int) override {}
    int SaveStyle() const override { return 0; }
    double SaveMinutes() const override { return 10; }
    int SaveAuto() const override { return 0; }
    void SetSubStep(StepBar bar, int n) override
    {
        if (bar == StepBar::Load)
            subSteps << n;
    }
    QRect SystemPanelRect() const override { return {}; }
    void UpdateTitle() override {}

    QList<int> subSteps;
    int navUpdates = 0;

private:
    QWidget m_window;
    CAdoConnection m_db;
    std::array<int, kStepFlagCount> m_flags{};
    IMainDlg* m_previous;
};
