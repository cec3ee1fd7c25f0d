#pragma once

#include "core/services/Unit.h"
#include "diagrams/pipedraw/EditHost.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "diagrams/ui/DrawEditor.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>

class CEquipmentMap;
class CNodeView;
class CPipingDrawing;
class CUnitSystem;
class QMenu;

// What the piping editor asks of the drawing page around it: the palette tile pressed last
// (dropped on the canvas when the button is released there), the palette rebuilt or its tiles
// offered again, and the picture list hidden.
class IDrawingPageLink
{
public:
    virtual ~IDrawingPageLink() = default;
    // The kind of the tile waiting to be dropped (TileKind) and its unit; 0 when none is.
    virtual int PendingTile(CUnit** unit) const = 0;
    // The drop was made or refused: the tile waits no more.
    virtual void DropDone() = 0;
    virtual void RebuildPalette() = 0;
    virtual void ReleaseUnitTiles(const QList<CUnit*>& units) = 0;
    virtual void HidePictureList() = 0;
    // Shows the calculation-result panel over the drawing, or hides it.
    virtual void ToggleResultPanel() = 0;
};

// The canvas of the piping drawing page: the piping tree of one system drawn from its nodes and
// rebuilt after every change, with the node and canvas menus, the drop, paste and delete
// rules, and the piping calculation. The clipboard holds a copy of the copied unit, so a unit
// deleted since is never read.
class CDrawEquipmentEditor : public CDrawEditor,
                             public IPipingEditHost,
                             public IPipingCalculationHost
{
    Q_OBJECT

public:
    enum Command
    {
        kCmdDelete = 32772,
        kCmdCalculate = 32776,
        kCmdEdit = 32777,
        kCmdResult = 32784,
        kCmdSystemManager = 32785,
        kCmdPrint = 32792,
        kCmdCopy = 32796,
        kCmdPaste = 32797,
        kCmdPreview = 32810,
        kCmdCapacityTable = 32830,
        kCmdDeleteOutdoor = 32831,
        kCmdThreeToTwo = 32834,
        kCmdLoadLabel = 32837,
    };

    explicit CDrawEquipmentEditor(QWidget* parent = nullptr);
    ~CDrawEquipmentEditor() override;

    // Also makes the piping drawing on the container and offers it to the model as the
    // canvas that takes views off.
    bool Create(const QRect& rect, CContainer* container = nullptr) override;
    void SetPageLink(IDrawingPageLink* link) { m_pPage = link; }

    // Shows the system (none leaves the system shown); a system without nodes gets its
    // outdoor-unit root. The canvas is rebuilt.
    void SetSystem(CUnitSystem* system);
    CUnitSystem* System() const { return m_pSystem; }
    // Takes the system's views off the canvas and forgets it.
    void DetachSystem();
    // The system was freed with its nodes: the views let go of them untouched.
    void ForgetSystem();
    CPipingDrawing& Drawing() { return *m_pDrawing; }

    void OnZoomChanged() override;
    // The view under the window point; none.
    CNodeView* HitTestView(QPoint client) const;
    CNodeView* SelectedView() const { return m_pSelectedView; }
    void SelectView(CNodeView* view);

    // The piping calculation of the system shown: 1 when every check passed.
    int CalculateSystem(int resize);
    void OnCalculate();
    // The palette's pending tile dropped on the view under the window point.
    void DropTile(QPoint client);
    // Runs a command of the menus on the selected view or the canvas.
    void DoCommand(int command);
    // The items of the menu for the view, or the canvas menu for none; false when the view's
    // menu has nothing to offer.
    bool FillPopup(QMenu& menu, CNodeView* view) const;
    const std::optional<CUnit>& CopiedUnit() const { return m_CopyUnit; }

    // The capacity-table viewer, opened modally for the outdoor unit's models; without it the
    // command does nothing.
    using CapacityTableViewer = std::function<void(const QStringList& models, QWidget* parent)>;
    static void SetCapacityTableViewer(CapacityTableViewer viewer);

    // IPipingEditHost
    int AskDeleteChoice() override;
    bool EditNewIndoorUnit(CInUnitMap& node) override;
    void DetachWiring(CUnitSystem& system) override;
    void ReleaseUnitTiles(const QList<CUnit*>& units) override;
    void ClearLaterSteps() override;

    // IPipingCalculationHost
    void MarkCalculationStep() override;
    void ShowSystemSummary(const QString& unitCount, const QString& ratio) override;
    void RefillSystemList() override;
    void SelectNode(CEquipmentMap* node) override;
    void RebuildCanvas() override;
    void OutdoorUnitChanged() override;
    bool ExportImages(const QString& emfPath) override;
    void ShowResult(const QStringList& lines) override;
    void RepaintNow() override;

    void EntityRemoved(CEntity* entity) override;

protected:
    void OnLButtonDown(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonUp(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonDblClk(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnRButtonUp(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnMouseMove(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void showEvent(QShowEvent* event) override;

private:
    void Delete();
    void DeleteOutdoor();
    void Paste();
    void Edit();
    void ThreeToTwo();
    void CapacityTable();
    void Print();
    void Preview();
    // The tree changed: the canvas and the palette follow, and a result of the old tree goes.
    void TreeChanged();

    std::unique_ptr<CPipingDrawing> m_pDrawing;
    CUnitSystem* m_pSystem = nullptr;
    CNodeView* m_pSelectedView = nullptr; // on the canvas; dropped when the canvas frees it
    std::optional<CUnit> m_CopyUnit;
    IDrawingPageLink* m_pPage = nullptr;
};

// The piping editor while it exists.
extern CDrawEquipmentEditor* g_pDrawEditor;
