#include "selection/ui/StepFlags.h"

#include "core/ui/MainDlg.h"

void ClearStepFlags(std::initializer_list<StepFlag> flags)
{
    if (!g_pMainDlg)
        return;
    for (const StepFlag flag : flags)
        g_pMainDlg->SetStepEnabled(flag, 0);
    g_pMainDlg->UpdateNavButtons();
}
