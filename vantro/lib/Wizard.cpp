#include "vantro/lib/Wizard.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/image/CopiesAhead.h"
#include "project/Project.h"
#include "selection/RowData.h"
#include "vantro/lib/ProjectFileDialogs.h"

namespace {

// The step buttons that follow a flag, and the flag each follows.
struct ButtonFlag
{
    StepButton button;
    int flag;
};
constexpr ButtonFlag kButtonFlags[] = {
    {StepButton::Load, kFlagLoad},       {StepButton::Selection, kFlagSelect},
    {StepButton::Piping, kFlagPipeDraw}, {StepButton::Controller, kFlagControlSelct},
    {StepButton::Result, kFlagResult},
};

// The enable flag a step sets for itself when it shows; -1 for none.
int OwnFlag(int step)
{
    switch (step) {
    case kStepLoad:
        return kFlagLoad;
    case kStepIUSelection:
    case kStepIUGroup:
    case kStepOUSelection:
        return kFlagSelect;
    case kStepPiping:
        return kFlagPipeDraw;
    case kStepController:
    case kStepWiring:
        return kFlagControlSelct;
    case kStepResult:
        return kFlagResult;
    default:
        return -1;
    }
}

bool AskCapacityWarning(QObject* owner)
{
    return AskOkCancel(owner, Translate(QStringLiteral("Warning")),
                       Translate(QStringLiteral(
                           "Equipment selection exceed the Load calculation.continue?cancel?")));
}

// The indoor-unit rows must all have a model, and their capacities should fit their loads.
bool RowsSelected(const CProject& project, QObject* owner)
{
    if (FindFirstUnselectedRow(project.m_RowList) >= 0) {
        ShowMessage(Translate(QStringLiteral("Equipment haven't been selected fully")));
        return false;
    }
    return CheckAllRowCapacities(project.m_RowList) || AskCapacityWarning(owner);
}

} // namespace

CWizard::CWizard(CProject& project, IWizardView& view) : m_Project(project), m_View(view) {}

int& CWizard::projectFlag(int flag)
{
    int* flags[kStepFlagCount] = {
        &m_Project.m_bLoad,         &m_Project.m_bSelect,   &m_Project.m_bIUGroup,
        &m_Project.m_bOUSelect,     &m_Project.m_bPipeDraw, &m_Project.m_bControlSelct,
        &m_Project.m_bElectricDraw, &m_Project.m_bResult,   &m_Project.m_bEnd};
    return *flags[flag];
}

void CWizard::EnableStep(int flag)
{
    m_bStepEnabled[flag] = 1;
    markReached(flag, 1);
}

// A step reached is written with the next save, but reaching it is no work of the user's: a
// project with nothing to save still has nothing to save.
void CWizard::markReached(int flag, int reached)
{
    int& stored = projectFlag(flag);
    if (stored == reached)
        return;
    const bool saved = !m_Project.HasUnsavedWork();
    stored = reached;
    if (saved)
        m_Project.TakeAsOnDisk();
}

void CWizard::CopyProjectFlags()
{
    for (int flag = 0; flag < kStepFlagCount; ++flag)
        m_bStepEnabled[flag] = projectFlag(flag);
}

void CWizard::ClearStepFlags()
{
    for (int& enabled : m_bStepEnabled)
        enabled = 0;
}

void CWizard::showStep(int step, bool systemPanel)
{
    m_nStep = step;
    m_View.ShowStepPage(step);
    m_View.HideResultPanel();
    m_View.ShowSystemPanel(systemPanel);
    UpdateNavButtons();
}

bool CWizard::ShowProjectPage()
{
    m_View.ForgetEstimateRoom();
    m_View.HidePalette();
    showStep(kStepProject, false);
    return true;
}

bool CWizard::ShowLoadPage()
{
    if (!m_bStepEnabled[kFlagLoad])
        return false;
    m_Project.AutoSaveAfterEdit();
    m_View.HidePalette();
    showStep(kStepLoad, false);
    return true;
}

bool CWizard::ShowSelectionPage()
{
    if (!m_bStepEnabled[kFlagSelect] || !PrepareSelectionRows(m_Project))
        return false;
    m_View.SetSubStep(StepBar::Selection, 0);
    m_Project.AutoSaveAfterEdit();
    m_View.HidePalette();
    showStep(kStepIUSelection, false);
    return true;
}

bool CWizard::ShowGroupingPage()
{
    if (!m_bStepEnabled[kFlagIUGroup])
        return false;
    m_Project.AutoSaveAfterEdit();
    m_View.SetSubStep(StepBar::Selection, 1);
    showStep(kStepIUGroup, false);
    return true;
}

bool CWizard::ShowOutdoorPage()
{
    // The grouping flag guards the outdoor units too: the step is reached through grouping.
    if (!m_bStepEnabled[kFlagIUGroup])
        return false;
    m_Project.AutoSaveAfterEdit();
    m_View.SetSubStep(StepBar::Selection, 2);
    showStep(kStepOUSelection, false);
    return true;
}

bool CWizard::checksBeforePiping()
{
    if (m_View.IsPageVisible(WizardPageId::IUSelection) && !RowsSelected(m_Project, m_View.Owner()))
        return false;
    if (m_View.IsPageVisible(WizardPageId::IUGroup) && !m_View.CheckSystemGrouping())
        return false;
    return m_Project.m_nSelection != 0 || m_View.CheckCombinationRatio();
}

bool CWizard::ShowPipingPage()
{
    if (!m_bStepEnabled[kFlagPipeDraw])
        return false;
    m_Project.AutoSaveAfterEdit();
    if (!checksBeforePiping())
        return false;
    m_View.HidePalette();
    showStep(kStepPiping, true);
    return true;
}

bool CWizard::ShowControllerPage()
{
    if (!m_bStepEnabled[kFlagControlSelct])
        return false;
    m_View.SetSubStep(StepBar::Controller, 0);
    m_View.HidePalette();
    showStep(kStepController, false);
    return true;
}

bool CWizard::ShowWiringPage()
{
    if (!m_bStepEnabled[kFlagElectricDraw])
        return false;
    m_Project.AutoSaveAfterEdit();
    m_View.SetSubStep(StepBar::Controller, 2);
    showStep(kStepWiring, true);
    m_View.CalculateAllOnPanel();
    return true;
}

bool CWizard::ShowResultPage()
{
    return showResults(false);
}

bool CWizard::showCalculatedResults()
{
    return showResults(true);
}

// By load, the rows carry the rooms' loads into the report: a room changed since the
// indoor-unit page is followed as that page follows it, and the units are checked against
// changed loads, or against a choice on that page, as NEXT on that page checks them.
bool CWizard::rowsFollowRooms()
{
    if (m_Project.m_nSelection != 0)
        return true;
    bool changed = false;
    for (const auto& row : m_Project.m_RowList) {
        const QStringList before = {row->m_szCoolLoad, row->m_szSCoolLoad, row->m_szHeatLoad};
        row->CheckCapacity();
        changed |= QStringList{row->m_szCoolLoad, row->m_szSCoolLoad, row->m_szHeatLoad} != before;
    }
    return !(changed || m_View.IsPageVisible(WizardPageId::IUSelection)) ||
           RowsSelected(m_Project, m_View.Owner());
}

bool CWizard::showResults(bool calculated)
{
    // The controller flag guards the results: they need every drawing finished.
    if (!m_bStepEnabled[kFlagControlSelct] || !rowsFollowRooms())
        return false;
    // The report shows the drawings written on the way: their copies are made meanwhile.
    const CopyTwinsAhead ahead;
    if (!calculated && !m_View.CalculateAllSystems()) {
        ShowMessage(QStringLiteral("Pls check drawing page."));
        return false;
    }
    // A system whose result was kept, or a project opened again, may have no wiring drawn in
    // this run: it is drawn before the drawings are checked.
    m_View.DrawAllWiring();
    if (!m_View.CheckAllSystemsDrawn(1))
        return false;
    m_View.HidePalette();
    m_View.HideAllPages();
    m_View.WriteResultReport();
    showStep(kStepResult, false);
    return true;
}

bool CWizard::ShowCompletePage()
{
    if (!m_bStepEnabled[kFlagIUGroup] && m_Project.m_nSelection == 0)
        return false;
    m_Project.AutoSaveAfterEdit();
    showStep(kStepComplete, false);
    return true;
}

void CWizard::ShowReachedStep()
{
    struct Reached
    {
        int flag;
        bool (CWizard::*show)();
    };
    constexpr Reached kFurthestFirst[] = {
        {kFlagResult, &CWizard::ShowResultPage},
        {kFlagElectricDraw, &CWizard::ShowWiringPage},
        {kFlagControlSelct, &CWizard::ShowControllerPage},
        {kFlagPipeDraw, &CWizard::ShowPipingPage},
        {kFlagOUSelect, &CWizard::ShowOutdoorPage},
        {kFlagIUGroup, &CWizard::ShowGroupingPage},
        {kFlagSelect, &CWizard::ShowSelectionPage},
        {kFlagLoad, &CWizard::ShowLoadPage},
    };
    for (const Reached& step : kFurthestFirst) {
        if (!m_bStepEnabled[step.flag] || !(this->*step.show)())
            continue;
        // The systems' calculated marks are not kept in the file.
        if (m_nStep >= kStepPiping && m_nStep <= kStepController)
            m_View.CalculateAllOnPanel();
        return;
    }
    ShowProjectPage();
}

void CWizard::advance(int flag, bool (CWizard::*show)())
{
    const int enabled = m_bStepEnabled[flag];
    const int reached = projectFlag(flag);
    EnableStep(flag);
    if (!(this->*show)()) {
        // A step the user did not reach is not marked as reached.
        m_bStepEnabled[flag] = enabled;
        markReached(flag, reached);
        UpdateNavButtons();
    }
}

bool CWizard::chooseFileBeforeLoad()
{
    if (!m_Project.m_szFilePath.isEmpty() || m_Save.m_nSaveStyle != 0)
        return true;
    const QString path =
        ChooseProjectFileToSave(m_View.Owner(), m_Project, QStringLiteral("Data File"),
                                ProposedProjectFile(m_Project.m_szProjectName, QString()));
    if (path.isEmpty())
        return false;
    m_Project.m_szFilePath = path; // written by the first save
    return true;
}

void CWizard::OnNext()
{
    m_View.HideLoadIndexList();
    switch (m_nStep) {
    case kStepProject:
        if (!chooseFileBeforeLoad())
            return;
        if (m_View.ProjectPageDrawsByLoad())
            advance(kFlagLoad, &CWizard::ShowLoadPage);
        else
            advance(kFlagPipeDraw, &CWizard::ShowPipingPage);
        return;
    case kStepLoad:
        if (PrepareSelectionRows(m_Project))
            advance(kFlagSelect, &CWizard::ShowSelectionPage);
        return;
    case kStepIUSelection:
        if (RowsSelected(m_Project, m_View.Owner()))
            advance(kFlagIUGroup, &CWizard::ShowGroupingPage);
        return;
    case kStepIUGroup:
        if (m_View.CheckSystemGrouping())
            advance(kFlagOUSelect, &CWizard::ShowOutdoorPage);
        return;
    case kStepOUSelection:
        if (m_View.CheckCombinationRatio())
            advance(kFlagPipeDraw, &CWizard::ShowPipingPage);
        return;
    case kStepPiping:
        m_View.HidePalette();
        if (m_View.CalculateAllSystems())
            advance(kFlagControlSelct, &CWizard::ShowControllerPage);
        return;
    case kStepController:
        m_View.SetSubStep(StepBar::Controller, 2);
        advance(kFlagElectricDraw, &CWizard::ShowWiringPage);
        return;
    case kStepWiring: {
        // Every system is calculated once on the way to the results. The system the wiring
        // page shows stays current: its wires are built again.
        CUnitSystem* shown = m_Project.CurrentSystem().Get();
        const CopyTwinsAhead ahead;
        const int calculated = m_View.CalculateAllSystems();
        if (shown)
            m_Project.CurrentSystem().Set(shown);
        // A system whose result was kept was not shown on the way: its wiring is drawn now.
        m_View.DrawAllWiring();
        if (!m_View.CheckAllSystemsDrawn(calculated))
            return;
        m_View.BuildWires();
        advance(kFlagResult, &CWizard::showCalculatedResults);
        return;
    }
    case kStepResult:
        advance(kFlagEnd, &CWizard::ShowCompletePage);
        return;
    case kStepComplete:
        ShowStartScreen();
        return;
    default:
        return;
    }
}

void CWizard::OnPrevious()
{
    m_View.HidePalette();
    m_View.HideLoadIndexList();
    switch (m_nStep) {
    case kStepProject:
        ShowStartScreen();
        return;
    case kStepLoad:
        ShowProjectPage();
        return;
    case kStepIUSelection:
        ShowLoadPage();
        return;
    case kStepIUGroup:
        ShowSelectionPage();
        return;
    case kStepOUSelection:
        ShowGroupingPage();
        return;
    case kStepPiping:
        if (m_Project.m_nSelection == 1)
            ShowProjectPage();
        else
            ShowOutdoorPage();
        return;
    case kStepController:
        ShowPipingPage();
        return;
    case kStepWiring:
        ShowControllerPage();
        return;
    case kStepResult:
        ShowWiringPage();
        return;
    case kStepComplete:
        ShowResultPage();
        return;
    default:
        return;
    }
}

void CWizard::OnSelectionBar(int subStep)
{
    switch (subStep) {
    case 0:
        ShowSelectionPage();
        m_View.SetSubStep(StepBar::Selection, 0);
        return;
    case 1:
        if (m_nStep == kStepIUSelection) {
            if (!RowsSelected(m_Project, m_View.Owner()))
                return;
            EnableStep(kFlagIUGroup);
        } else {
            m_bStepEnabled[kFlagSelect] = 1;
            m_bStepEnabled[kFlagIUGroup] = 1;
        }
        ShowGroupingPage();
        return;
    case 2:
        if (m_nStep == kStepIUGroup) {
            if (!m_View.CheckSystemGrouping() && m_View.IsPageVisible(WizardPageId::IUGroup))
                return;
            EnableStep(kFlagOUSelect);
        }
        if (m_bStepEnabled[kFlagOUSelect] && m_Project.m_bOUSelect)
            ShowOutdoorPage();
        return;
    default:
        return;
    }
}

void CWizard::OnPipingBar(int subStep)
{
    m_View.HidePalette();
    if (subStep == 1 && m_View.HasPipingEditor())
        m_View.CalculateSystem(1);
    else if (subStep == 2 && m_View.HasPipingEditor())
        m_View.PrintDrawing();
    m_View.SetSubStep(StepBar::Piping, subStep);
}

void CWizard::OnControllerBar(int subStep)
{
    switch (subStep) {
    case 0:
        ShowControllerPage();
        return;
    case 1:
        m_View.SetSubStep(StepBar::Controller, 1);
        return;
    case 2:
        EnableStep(kFlagElectricDraw);
        m_View.SetSubStep(StepBar::Controller, 2);
        ShowWiringPage();
        return;
    default:
        return;
    }
}

void CWizard::ShowStartScreen()
{
    m_View.ShowStartScreen(true);
    m_nStep = kStepStart;
    ShowWorkflowButtons(0);
}

void CWizard::LeaveStartScreen()
{
    m_View.ShowStartScreen(false);
    m_nStep = kStepStart;
    ShowWorkflowButtons(1);
}

void CWizard::UpdateNavButtons()
{
    if (m_nStep == kStepStart) {
        ShowWorkflowButtons(0);
    } else if (m_nStep != kStepComplete) {
        m_View.SetStepButtonEnabled(StepButton::Project, true);
        if (const int own = OwnFlag(m_nStep); own >= 0)
            m_bStepEnabled[own] = 1;
        if (m_Project.m_nSelection == 1)
            m_bStepEnabled[kFlagSelect] = 0;
        for (const auto& [button, flag] : kButtonFlags)
            m_View.SetStepButtonEnabled(button, m_bStepEnabled[flag] != 0);
        return;
    }
    // The start screen and the completion page only take away what the flags do not allow.
    for (const auto& [button, flag] : kButtonFlags)
        if (!m_bStepEnabled[flag])
            m_View.SetStepButtonEnabled(button, false);
}

void CWizard::ShowWorkflowButtons(int show)
{
    m_View.ShowWorkflowButtons(show != 0);
}
