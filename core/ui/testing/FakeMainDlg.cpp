#include "core/ui/testing/FakeMainDlg.h"

FakeMainDlg::FakeMainDlg(int step, StepBar bar) : m_step(step), m_bar(bar), m_previous(g_pMainDlg)
{
    flags.fill(1);
    g_pMainDlg = this;
}

FakeMainDlg::~FakeMainDlg()
{
    g_pMainDlg = m_previous;
}

void FakeMainDlg::SetSubStep(StepBar bar, int n)
{
    if (bar == m_bar)
        subSteps << n;
}

int FakeMainDlg::CalculateSystem(int resizePipes)
{
    calculations << resizePipes;
    return calculation;
}

std::array<int, 4> FakeMainDlg::PipingOnwards() const
{
    return {flags[kFlagPipeDraw], flags[kFlagControlSelct], flags[kFlagElectricDraw],
            flags[kFlagResult]};
}
