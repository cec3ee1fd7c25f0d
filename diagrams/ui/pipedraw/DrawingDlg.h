#pragma once

#include "core/ui/WizardPages.h"
#include "diagrams/framework/Container.h"
#include "diagrams/pipedraw/CalculateAll.h"
#include "diagrams/ui/pipedraw/DrawEquipmentEditor.h"
#include "diagrams/ui/pipedraw/DrawPictureStatic.h"
#include "project/CurrentSystem.h"

#include <QList>
#include <QPointer>
#include <memory>

class CDrawShowDialog;
class CSelectPicsListDlg;
class CSystemMangerDlg;
class QProgressDialog;
class QSlider;
class QToolButton;

// The page of wizard step 7: the piping drawing of the project's current system. A strip of
// palette tiles (the branch joint and the indoor units not placed yet) over the editor's
// canvas, a zoom slider and the button of the picture list at the strip's right end. The page
// owns the calculation-result panel and the picture list, and checks every system before the
// wizard leaves the step.
class CDrawingDlg : public CDrawingPage,
                    public IDrawingPageLink,
                    public IPaletteOwner,
                    public ICalculateAllHost
{
    Q_OBJECT

public:
    explicit CDrawingDlg(QWidget* parent = nullptr);
    ~CDrawingDlg() override;

    CDrawEquipmentEditor* Editor() const { return m_pEditor; }
    CUnitSystem* System() const { return m_pSystem; }
    const QList<CDrawPictureStatic*>& Tiles() const { return m_arTiles; }
    QWidget* Strip() const { return m_pStrip; }
    QSlider* ZoomSlider() const { return m_pZoom; }
    CDrawShowDialog* ResultPanel() const { return m_pResult; }
    int FirstUnit() const { return m_nFirstUnit; }
    void SetFirstUnit(int position);

    // CDrawingPage
    void HidePalette() override;
    int CalculateAllSystems() override;
    void HideResultPanel() override;
    bool HasPipingEditor() const override { return true; }
    int CalculateSystem(int resizePipes) override;
    void PrintDrawing() override;
    void RebuildDiagram() override;
    IPipingCanvas* PipingCanvas() override;
    void ForgetSystems() override;
    ISystemManagerPanel* SystemManager() override;

    // IDrawingPageLink
    int PendingTile(CUnit** unit) const override;
    void DropDone() override;
    void RebuildPalette() override;
    void ReleaseUnitTiles(const QList<CUnit*>& units) override;
    void HidePictureList() override;
    // Over the drawing's top right corner, clear of the strip, its zoom slider and the step bar
    // above the page.
    void ToggleResultPanel() override;

    // IPaletteOwner
    void TilePressed(CDrawPictureStatic* tile) override;
    void TileReleased(CDrawPictureStatic* tile, const QPoint& global) override;

    // ICalculateAllHost
    bool Progress(const QString& text, int position, int count) override;
    void Finish() override;
    void MakeCurrent(CUnitSystem& system) override;
    int CalculateCurrent() override;

    // Shows or hides the picture list of the system's units not placed yet.
    void ToggleList();
    // Shows the result panel with its top-left corner at the point (global), or hides it.
    void ToggleResultPanel(const QPoint& topLeft);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowSystem(CUnitSystem* system);
    void CurrentSystemChanged(CUnitSystem* system);
    // Drawing directly: a project without systems gets one, named by the user.
    CUnitSystem* FirstSystemForDrawing();
    bool DrawingDirectly() const;
    void DeleteTiles();

    QWidget* m_pStrip;
    QToolButton* m_pBack;
    QToolButton* m_pList;
    QSlider* m_pZoom;
    CContainer m_Container;
    CDrawEquipmentEditor* m_pEditor;
    QList<CDrawPictureStatic*> m_arTiles; // children of the strip
    CDrawPictureStatic* m_pDragTile = nullptr;
    bool m_bDragging = false;
    CUnitSystem* m_pSystem = nullptr;
    int m_nTileCount = 0;
    int m_nFirstUnit = 0;
    CDrawShowDialog* m_pResult = nullptr;
    CSelectPicsListDlg* m_pPicList = nullptr;
    class ManagerHost;
    std::unique_ptr<ManagerHost> m_pManagerHost;
    // A child of the main window, which places it and shows it with the step.
    QPointer<CSystemMangerDlg> m_pManager;
    std::unique_ptr<QProgressDialog> m_pProgress;
    QPointer<CCurrentSystem> m_pCurrent;
};

// The drawing page from its construction on.
extern CDrawingDlg* g_pDrawingDlg;
