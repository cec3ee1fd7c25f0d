#pragma once

#include "core/base/WizardSteps.h"

class QObject;

// The pages as the navigation knows them.
enum class WizardPageId
{
    Project,
    Load,
    IUSelection,
    IUGroup,
    OUSelection,
    Piping,
    Controller,
    Wiring,
    Result,
    Complete,
};

// The six step buttons of the main window's left column.
enum class StepButton
{
    Project,
    Load,
    Selection,
    Piping,
    Controller,
    Result,
};

// What the wizard's navigation asks of the main window and its pages. The window implements
// it on its widgets; tests implement it with a recording fake, so the navigation runs without
// a display.
class IWizardView
{
public:
    virtual ~IWizardView() = default;

    // The page of the step and the bar of its phase shown (steps 10 and 11 have no bar);
    // every other page and bar hidden.
    virtual void ShowStepPage(int step) = 0;
    // Every page and bar hidden (the results report is written while none shows).
    virtual void HideAllPages() = 0;
    // The start screen over the whole window with every page and bar hidden, or the start
    // screen hidden.
    virtual void ShowStartScreen(bool show) = 0;
    virtual bool IsPageVisible(WizardPageId page) const = 0;
    virtual void SetSubStep(StepBar bar, int n) = 0;
    virtual void SetStepButtonEnabled(StepButton button, bool enabled) = 0;
    // The ten buttons of the wizard (six steps, MAIN, HELP, NEXT, PREVIOUS).
    virtual void ShowWorkflowButtons(bool show) = 0;

    // The piping page's panels and pop-ups, and the load page's.
    virtual void ShowSystemPanel(bool show) = 0;
    virtual void HideResultPanel() = 0;
    virtual void HidePalette() = 0;
    virtual void HideLoadIndexList() = 0;
    virtual void ForgetEstimateRoom() = 0;

    // The checks and commands of the later steps' pages; each check shows its own messages.
    virtual int CheckSystemGrouping() = 0;
    virtual int CheckCombinationRatio() = 0;
    virtual int CalculateAllSystems() = 0;
    // The calculation's answer (1 passed) unless a system's wiring drawing is missing.
    virtual int CheckAllSystemsDrawn(int calculation) = 0;
    virtual void BuildWires() = 0;
    // The wiring drawing of every system written anew.
    virtual void DrawAllWiring() = 0;
    // The system manager's Calculate All, when the panel exists.
    virtual void CalculateAllOnPanel() = 0;
    virtual void WriteResultReport() = 0;
    // The piping editor: whether there is one; calculating the current system (resizing its
    // pipes first when asked); printing its drawing.
    virtual bool HasPipingEditor() const = 0;
    virtual int CalculateSystem(int resizePipes) = 0;
    virtual void PrintDrawing() = 0;

    // The project page's "Drawing according to Load and Selection" box is ticked.
    virtual bool ProjectPageDrawsByLoad() const = 0;
    // The owner of the navigation's questions.
    virtual QObject* Owner() = 0;
};
