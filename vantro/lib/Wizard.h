#pragma once

#include "core/base/WizardSteps.h"
#include "vantro/lib/SaveSettings.h"
#include "vantro/lib/WizardView.h"

class CProject;

// The wizard's state and navigation: the step shown, the nine step-enable flags, the copy of
// the project's selection method, the save settings; the operations that show each step's
// page behind its guard, NEXT and PREVIOUS with their checks, and the step buttons' states.
// It runs on the main window's widgets through IWizardView, and on a fake in the tests.
class CWizard
{
public:
    CWizard(CProject& project, IWizardView& view);

    // Each shows its page when its guard passes and answers whether it did; a refusal
    // changes nothing but what the checks showed.
    bool ShowProjectPage();
    bool ShowLoadPage();
    bool ShowSelectionPage();
    bool ShowGroupingPage();
    bool ShowOutdoorPage();
    bool ShowPipingPage();
    bool ShowControllerPage();
    bool ShowWiringPage();
    bool ShowResultPage();
    bool ShowCompletePage();

    void OnNext();
    void OnPrevious();
    // The buttons of the selection, piping and controller bars (sub-steps 0, 1, 2).
    void OnSelectionBar(int subStep);
    void OnPipingBar(int subStep);
    void OnControllerBar(int subStep);

    // An opened project continues where it stopped: the page of the furthest step it reached
    // (from the results back; a page that refuses says why and gives way to the step before),
    // its systems calculated again when it reached the piping.
    void ShowReachedStep();

    // The start screen over the window, the wizard's buttons hidden, step 0.
    void ShowStartScreen();
    // The start screen hidden and the wizard's buttons shown, for a started or opened project
    // (the caller shows the project page).
    void LeaveStartScreen();

    void UpdateNavButtons();
    void ShowWorkflowButtons(int show);

    // Both flags of a step: the enable flag and the project's flag.
    void EnableStep(int flag);
    // The enable flags from the project's flags (an opened project keeps the steps it
    // reached); every flag cleared (a new project).
    void CopyProjectFlags();
    void ClearStepFlags();

    int m_nStep = kStepStart;
    int m_bStepEnabled[kStepFlagCount] = {};
    int m_nSelectionMode = 0;
    CSaveSettings m_Save;

private:
    // Sets m_nStep, shows the page and its bar, the panels as the step wants them, and the
    // buttons' states.
    void showStep(int step, bool systemPanel);
    bool checksBeforePiping();
    bool rowsFollowRooms();
    // The results page; the systems are calculated first unless NEXT just calculated them.
    bool showResults(bool calculated);
    bool showCalculatedResults();
    // The project file of a new project, chosen when it saves by time: false when the user
    // cancelled.
    bool chooseFileBeforeLoad();
    // NEXT: both flags of the next step, then its page; when the page refuses, the flags are
    // as they were.
    void advance(int flag, bool (CWizard::*show)());
    int& projectFlag(int flag);
    void markReached(int flag, int reached);

    CProject& m_Project;
    IWizardView& m_View;
};

// Indoor-unit rows for the rooms before the selection step: every room recalculated (none may
// be without cooling load), every row of a room refreshed from it, a new row for a room that
// has none. 0 after telling the user why not.
int PrepareSelectionRows(CProject& project);
