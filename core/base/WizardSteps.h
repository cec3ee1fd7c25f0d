#pragma once

// The wizard's step numbers (the main window's m_nStep) and the indices of its nine
// step-enable flags (m_bStepEnabled), which match the project's step flags one to one.
// There is no step 2: the numbers jump from the project page to the floor and room page.

enum WizardStep
{
    kStepStart = 0, // the start screen covers the window
    kStepProject = 1,
    kStepLoad = 3,
    kStepIUSelection = 4,
    kStepIUGroup = 5,
    kStepOUSelection = 6,
    kStepPiping = 7,
    kStepController = 8,
    kStepWiring = 9,
    kStepResult = 10,
    kStepComplete = 11,
};

enum StepFlag
{
    kFlagLoad = 0,         // m_bLoad
    kFlagSelect = 1,       // m_bSelect
    kFlagIUGroup = 2,      // m_bIUGroup
    kFlagOUSelect = 3,     // m_bOUSelect
    kFlagPipeDraw = 4,     // m_bPipeDraw
    kFlagControlSelct = 5, // m_bControlSelct
    kFlagElectricDraw = 6, // m_bElectricDraw
    kFlagResult = 7,       // m_bResult
    kFlagEnd = 8,          // m_bEnd
    kStepFlagCount = 9,
};

// The five step bars above the pages, one per phase of the wizard.
enum class StepBar
{
    Project,    // step 1
    Load,       // step 3
    Selection,  // steps 4, 5, 6
    Piping,     // step 7
    Controller, // steps 8, 9
};
