#pragma once

// How the pages of the wizard's steps plug into Vantro's main window.
//
// - Each step's page derives from its base below (a CWizardPage, so a QWidget) and overrides
//   the entry points the main window calls; what a base does by itself is what an empty page
//   answers: nothing to show, every check passed.
// - The main window creates each page once, through vantro/pages/PageFactory.cpp, as a
//   hidden child of itself, places it in its page frame and only shows and hides it
//   afterwards. A page's own issue swaps its page in by changing its line in that file (and
//   adding its library to vantro/pages/CMakeLists.txt); the main window is never edited.
// - Pages never include vantro/: what they may ask of the main window is IMainDlg
//   (core/ui/MainDlg.h, g_pMainDlg), what they change is the one project (g_pProject).
// - Everything a page shows or asks goes through the interaction seam
//   (core/base/Interaction.h).
// - Entry points run on the user-interface thread, one after the other; the main window
//   calls them only after every page exists.

#include <QWidget>

class CControllerCatalogue;
class IPipingCanvas;

// The base of every wizard page: a child widget that lies transparent over the main window's
// background picture.
class CWizardPage : public QWidget
{
    Q_OBJECT
public:
    explicit CWizardPage(QWidget* parent = nullptr);

    // The project was cleared or lost its systems: a page holding a current system (or a
    // diagram of one) lets go of it.
    virtual void ForgetSystems() {}

protected:
    // For pages that are not drawn over the background: the light dialog face.
    void UseDialogFace();
};

// The two child pages of the floor and room page, reached through it.
class ILoadEstimatePage
{
public:
    virtual ~ILoadEstimatePage() = default;
    // A new project, or the project page shown: no current room; the room grid keeps only
    // its header row.
    virtual void ForgetRoom() = 0;
    // NEXT and PREVIOUS close the load-index list pop-up when it is open.
    virtual void HideLoadIndexList() = 0;
    // The page's texts and the grid's column titles with the current power unit; after a
    // change of language or of units.
    virtual void UpdateTexts() = 0;
    // Shows the current room in the grid, recalculated; after a change of units.
    virtual void FillRoomGrid() = 0;
    virtual bool IsShown() const = 0;
};

class IRoomEditorPage
{
public:
    virtual ~IRoomEditorPage() = default;
    // A new project: no room is edited.
    virtual void ForgetRoom() = 0;
    virtual void UpdateTexts() = 0;
    // Rebuilds the list of rooms and load items with the current units.
    virtual void FillTreeList() = 0;
    virtual bool IsShown() const = 0;
};

// Step 3: floors, rooms and their loads.
class CLoadPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    virtual ILoadEstimatePage* EstimatePage() { return nullptr; }
    virtual IRoomEditorPage* RoomEditor() { return nullptr; }
};

// Step 4: an indoor unit for every room.
class CIUSelectionPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    // Grid titles and tips, after a change of language.
    virtual void UpdateTexts() {}
    // Load and capacity titles with the current power unit, after a change of units.
    virtual void UpdateUnitTexts() {}
};

// Step 5: the rows grouped into refrigerant systems.
class CIUGroupPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    // The grid's column titles, after a change of language or of units.
    virtual void UpdateTexts() {}
    // Refills the grid from the project's rows, after a change of units.
    virtual void FillGrid() {}
    // 1 when every row has a system and the rows of each system share series and
    // refrigerant; else shows why and answers 0.
    virtual int CheckSystemGrouping() { return 1; }
};

// Step 6: an outdoor unit for every system.
class COUSelectionPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    virtual void UpdateTexts() {}
    virtual void UpdateUnitTexts() {}
    // 1 when every system's combination ratio and indoor-unit count are allowed; else shows
    // why and answers 0.
    virtual int CheckCombinationRatio() { return 1; }
};

// The system manager panel of the piping page: a child of the main window that the piping
// page creates and the main window places in IMainDlg::SystemPanelRect.
class ISystemManagerPanel
{
public:
    virtual ~ISystemManagerPanel() = default;
    virtual QWidget* Widget() = 0;
    // Calculates the piping of every system, with a progress window.
    virtual void CalculateAll() = 0;
    // A new project: its two texts and its list emptied.
    virtual void Reset() = 0;
    // After a piping calculation: the list again (status marks), and the current system's
    // indoor-unit count and combination ratio in the panel's two labels.
    virtual void RefillSystemList() {}
    virtual void ShowSystemSummary(const QString& unitCount, const QString& ratio) {}
    // Shows the calculation-result panel beside the list, or hides it.
    virtual void OnMore() {}
};

// Step 7: each system's piping drawn and calculated.
class CDrawingPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    // Hides the equipment picture palette when it is open.
    virtual void HidePalette() {}
    // Calculates every system and checks that each is drawn completely; shows why not and
    // answers 0, else 1.
    virtual int CalculateAllSystems() { return 1; }
    // The system manager panel, none until the page created it.
    virtual ISystemManagerPanel* SystemManager() { return nullptr; }
    // Hides the calculation-result panel when it exists.
    virtual void HideResultPanel() {}

    // The piping editor (none on an empty page): calculates the current system, resizing
    // its pipes first when asked (1 when every check passed); prints its drawing; lays the
    // diagram out again after a change of units.
    virtual bool HasPipingEditor() const { return false; }
    virtual int CalculateSystem(int resizePipes) { return 1; }
    virtual void PrintDrawing() {}
    virtual void RebuildDiagram() {}
    // The canvas that drops the views of deleted piping nodes.
    virtual IPipingCanvas* PipingCanvas() { return nullptr; }
};

// Step 8: the controllers of each system.
class CControllerPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    // Grid headers and captions, after a change of language.
    virtual void SetTexts() {}
    // Rebuilds the controller grids from the project's systems (after a project was opened).
    virtual void Refill() {}
    // The controller catalogue the project file saves its choices in; none on an empty page.
    virtual CControllerCatalogue* ControllerCatalogue() { return nullptr; }
};

// Step 9: the wiring diagram of each system.
class CWiringPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    // The piping calculation's answer when every system's wiring drawing exists; else shows
    // which system is missing and answers 0.
    virtual int CheckAllSystemsDrawn(int calculation) { return calculation; }
    // Draws the wires of the current system again and writes its wiring drawing.
    virtual void BuildWires() {}
    // Draws and writes the wiring of every system, the current one shown again.
    virtual void DrawAllSystems() {}
};

// Step 10: the results report.
class CResultPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    virtual void UpdateTexts() {}
    // Writes the results report of the current project; called each time the page is
    // about to be shown.
    virtual void WriteResultReport() {}
};

// Step 11: the completion page.
class CEndPage : public CWizardPage
{
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;
    virtual void UpdateTexts() {}
};
