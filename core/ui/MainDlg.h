#pragma once

#include "core/base/WizardSteps.h"

#include <QRect>

class CAdoConnection;
class ISystemManagerPanel;
class QFont;
class QWidget;

// What the pages and panels of every step may ask of Vantro's main window (g_pMainDlg). The
// window itself lives in vantro/, above the pages; pages include this header, never vantro/.
// g_pMainDlg is set before the first page is created and stays until the last one is
// deleted, so a page may use it from its constructor on; tests install a fake.
class IMainDlg
{
public:
    virtual ~IMainDlg() = default;

    // The owner of questions and pop-ups.
    virtual QWidget* Window() = 0;

    // The connection to Product.mdb (m_ProductDb), open for the whole run.
    virtual CAdoConnection& ProductDb() = 0;
    // Opens the product database again when it was closed: 1 open; 0 when it cannot be
    // opened, after the user was told ("Database error"). The program and project go on.
    virtual int OpenProductDatabase() = 0;

    // The wizard step shown (m_nStep, WizardStep) and the nine step-enable flags
    // (m_bStepEnabled, StepFlag). A page that invalidates later steps clears their flags and
    // calls UpdateNavButtons.
    virtual int Step() const = 0;
    virtual int StepEnabled(int flag) const = 0;
    virtual void SetStepEnabled(int flag, int enabled) = 0;
    // Enables the step buttons from the step and the flags.
    virtual void UpdateNavButtons() = 0;
    // Shows (non-zero) or hides (0) the wizard's ten buttons.
    virtual void ShowWorkflowButtons(int show) = 0;
    // The completion page's BACK TO START: the start screen covers the window (step 0).
    virtual void ShowStartScreen() = 0;

    // The copy of the project's selection method (m_nSelectionMode): 1 drawing directly,
    // 0 by load and selection.
    virtual int SelectionMode() const = 0;
    virtual void SetSelectionMode(int mode) = 0;

    // The save settings: style 0 "Save Auto" (by time), 1 "Save Manual" (after every edit);
    // the interval in minutes; the periodic saving switch.
    virtual int SaveStyle() const = 0;
    virtual double SaveMinutes() const = 0;
    virtual int SaveAuto() const = 0;

    // Marks sub-step n (0, 1, 2) of a step bar with the red circle; other values change
    // nothing.
    virtual void SetSubStep(StepBar bar, int n) = 0;
    // The left column below the step buttons, in the main window's coordinates, where the
    // piping page places its system manager panel (m_rcSystemPanel).
    virtual QRect SystemPanelRect() const = 0;
    // The window title again (after the project's name or file changed).
    virtual void UpdateTitle() = 0;

    // The piping page's calculation of the current system, resizing its pipes first when
    // asked: 1 when every check passed (also when there is no piping page).
    virtual int CalculateSystem(int resizePipes) { return 1; }
    // The piping page's system manager panel; none until that page made it.
    virtual ISystemManagerPanel* SystemManager() { return nullptr; }
};

extern IMainDlg* g_pMainDlg;

// The project page's section-title font while that page exists (null before and after);
// other pages give it to their own titles.
extern QFont* g_pProjectSetFont;
