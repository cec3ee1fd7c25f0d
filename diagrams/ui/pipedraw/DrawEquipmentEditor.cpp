#include "diagrams/ui/pipedraw/DrawEquipmentEditor.h"

#include "core/base/Interaction.h"
#include "core/base/Messages.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"
#include "core/base/WizardSteps.h"
#include "core/ui/MainDlg.h"
#include "core/ui/PrintBitmap.h"
#include "core/ui/WizardPages.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"
#include "diagrams/framework/Container.h"
#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/pipedraw/CapacityTableModels.h"
#include "diagrams/pipedraw/DeleteRule.h"
#include "diagrams/pipedraw/DropRule.h"
#include "diagrams/pipedraw/NodeViews.h"
#include "diagrams/pipedraw/PasteRule.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/pipedraw/SystemRoot.h"
#include "diagrams/piping/KeptResults.h"
#include "diagrams/piping/PipeCalRule.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/piping/PipingTexts.h"
#include "diagrams/properties/ui/PropertyDialogs.h"
#include "diagrams/ui/DiagramMenu.h"
#include "diagrams/ui/pipedraw/DeleteEntityDlg.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"
#include "diagrams/ui/wiring/ElectricDrawEditor.h"
#include "project/Project.h"

#include <QFileInfo>
#include <QMenu>

CDrawEquipmentEditor* g_pDrawEditor = nullptr;

namespace {

int ProjectDrawMode()
{
    return g_pProject ? g_pProject->m_nDrawMode : 0;
}

// A node's property dialog made when it is first shown: views are made again at every
// rebuild, and most dialogs are never opened.
class LazyPropertyDialog : public IPropertyDialog
{
public:
    explicit LazyPropertyDialog(std::function<std::unique_ptr<IPropertyDialog>()> make)
        : m_Make(std::move(make))
    {}
    // A unit's view is made anew by the layout that follows the OK of its own dialog: the
    // dialog is still in its button's handler then, and goes once that has returned.
    ~LazyPropertyDialog() override
    {
        if (auto* window = dynamic_cast<QObject*>(m_pDialog.get())) {
            m_pDialog.release();
            window->deleteLater();
        }
    }
    bool WindowExists() const override { return m_pDialog && m_pDialog->WindowExists(); }
    void CreateWindow(unsigned templateId, QWidget* parent) override
    {
        if (!m_pDialog && m_Make)
            m_pDialog = m_Make();
        if (m_pDialog)
            m_pDialog->CreateWindow(templateId, parent);
    }
    void ShowWindow(bool show) override
    {
        if (m_pDialog)
            m_pDialog->ShowWindow(show);
    }
    void SetValues() override
    {
        if (m_pDialog)
            m_pDialog->SetValues();
    }
    void EntityGone(CEntity* entity) override
    {
        m_Make = nullptr; // its node may go next
        if (m_pDialog)
            m_pDialog->EntityGone(entity);
    }

private:
    std::function<std::unique_ptr<IPropertyDialog>()> m_Make;
    std::unique_ptr<IPropertyDialog> m_pDialog;
};

CDrawEquipmentEditor::CapacityTableViewer& TableViewer()
{
    static CDrawEquipmentEditor::CapacityTableViewer viewer;
    return viewer;
}

QString BitmapTwin(const QString& emfPath)
{
    return emfPath.left(emfPath.size() - 4) + QStringLiteral(".bmp");
}

void MarkSubStep(int n)
{
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Piping, n);
}

} // namespace

void CDrawEquipmentEditor::SetCapacityTableViewer(CapacityTableViewer viewer)
{
    TableViewer() = std::move(viewer);
}

CDrawEquipmentEditor::CDrawEquipmentEditor(QWidget* parent) : CDrawEditor(parent)
{
    g_pDrawEditor = this;
    SetNodeDialogFactory([this](CNodeView& view, unsigned) -> std::unique_ptr<IPropertyDialog> {
        CEquipmentMap* node = view.Node();
        if (!node)
            return nullptr;
        return std::make_unique<LazyPropertyDialog>(
            [this, node] { return MakeNodePropertyDialog(*node, this); });
    });
    SetPipeDialogFactory([this](CEquipmentMap& node, CPipeLineEntity&) {
        return std::unique_ptr<IPropertyDialog>(std::make_unique<LazyPropertyDialog>(
            [this, &node] { return MakePipePropertyDialog(node, this); }));
    });
}

CDrawEquipmentEditor::~CDrawEquipmentEditor()
{
    DetachSystem();
    SetNodeDialogFactory({});
    SetPipeDialogFactory({});
    if (g_pDrawEditor == this)
        g_pDrawEditor = nullptr;
}

bool CDrawEquipmentEditor::Create(const QRect& rect, CContainer* container)
{
    DetachSystem();
    m_pDrawing.reset();
    CDrawEditor::Create(rect, container);
    // The drawing is built again from the tree after every change: no undo states are kept.
    Container()->SetUndoLimit(1);
    m_pDrawing = std::make_unique<CPipingDrawing>(*Container());
    return true;
}

void CDrawEquipmentEditor::SetSystem(CUnitSystem* system)
{
    if (!system || !m_pDrawing)
        return;
    if (system != m_pSystem)
        DetachSystem();
    m_pSystem = system;
    InitSystemRoot(*m_pSystem);
    RebuildCanvas();
}

void CDrawEquipmentEditor::DetachSystem()
{
    if (!m_pDrawing)
        return;
    m_pDrawing->Detach(m_pSystem);
    m_pSelectedView = nullptr;
    m_pSystem = nullptr;
    // Nothing else may come to be shown, as after the last system was deleted.
    Repaint();
}

void CDrawEquipmentEditor::ForgetSystem()
{
    if (Container())
        for (int i = 0; i < Container()->GetSize(); ++i)
            if (auto* view = dynamic_cast<CNodeView*>(Container()->GetAt(i)))
                view->DropNodeLink();
    m_pSystem = nullptr;
    m_pSelectedView = nullptr;
}

void CDrawEquipmentEditor::OnZoomChanged()
{
    RebuildCanvas();
}

void CDrawEquipmentEditor::RebuildCanvas()
{
    if (!m_pSystem || !m_pDrawing)
        return;
    m_pDrawing->SetZoom(GetZoom());
    m_pDrawing->SetDrawMode(ProjectDrawMode());
    const QList<CUnit*> gone = m_pDrawing->Rebuild(m_pSystem);
    if (!gone.isEmpty())
        ReleaseUnitTiles(gone);
    Repaint();
}

void CDrawEquipmentEditor::OutdoorUnitChanged()
{
    if (m_pPage)
        m_pPage->RebuildPalette();
}

void CDrawEquipmentEditor::RepaintNow()
{
    Repaint();
    viewport()->repaint();
}

CNodeView* CDrawEquipmentEditor::HitTestView(QPoint client) const
{
    if (!m_pDrawing)
        return nullptr;
    return static_cast<CNodeView*>(m_pDrawing->HitTestView(ScreenToVirtual(client)));
}

void CDrawEquipmentEditor::SelectView(CNodeView* view)
{
    if (Container())
        Container()->UnselectAll();
    m_pSelectedView = view;
    if (view)
        view->Select(true);
    Repaint();
}

void CDrawEquipmentEditor::SelectNode(CEquipmentMap* node)
{
    SelectView(node ? node->m_pView : nullptr);
}

void CDrawEquipmentEditor::EntityRemoved(CEntity* entity)
{
    if (entity == m_pSelectedView)
        m_pSelectedView = nullptr;
    if (m_pDrawing)
        m_pDrawing->Forget(entity);
    CDrawEditor::EntityRemoved(entity);
}

int CDrawEquipmentEditor::CalculateSystem(int resize)
{
    return CPipingCalculation(this).CalculateSystem(m_pSystem, resize);
}

void CDrawEquipmentEditor::OnCalculate()
{
    CPipingCalculation(this).OnCalculate(m_pSystem);
}

void CDrawEquipmentEditor::TreeChanged()
{
    RebuildCanvas();
    if (m_pPage)
        m_pPage->RebuildPalette();
    // What was calculated for the tree as it was stands no longer: neither the mark nor the
    // figures of the panels.
    if (g_pProject && m_pSystem && ForgetChangedResult(*g_pProject, *m_pSystem)) {
        ShowResult({});
        ShowSystemSummary(Translate(QStringLiteral("IU quantity")),
                          Translate(QStringLiteral("Combination Ratio")));
        RefillSystemList();
    }
}

void CDrawEquipmentEditor::DropTile(QPoint client)
{
    CUnit* unit = nullptr;
    const int kind = m_pPage ? m_pPage->PendingTile(&unit) : 0;
    if (!kind || !m_pSystem)
        return;
    m_pPage->DropDone();
    CNodeView* target = HitTestView(client);
    if (!target || !target->Node())
        return;
    const DropOutcome outcome = CDropRule(*m_pSystem, *this).Drop(kind, unit, *target->Node());
    if (outcome.refused) {
        SelectView(nullptr);
        return;
    }
    if (!outcome.placed)
        return;
    TreeChanged();
    SelectNode(outcome.placed);
}

bool CDrawEquipmentEditor::FillPopup(QMenu& menu, CNodeView* view) const
{
    if (!view) {
        AddCommand(menu, "Calculate", kCmdCalculate);
        if (m_pSystem && m_pSystem->m_bIsThree)
            AddCommand(menu, "3Pipe To 2Pipe", kCmdThreeToTwo);
        menu.addSeparator();
        AddCommand(menu, "Calculation Result", kCmdResult);
        AddCommand(menu, "System manager", kCmdSystemManager);
        menu.addSeparator();
        const bool shown = g_pProject && g_pProject->m_nLabelLoad == 1;
        AddCommand(menu, shown ? "Hide Load Label" : "Show Load Label", kCmdLoadLabel);
        menu.addSeparator();
        AddCommand(menu, "Print", kCmdPrint);
        menu.addSeparator();
        AddCommand(menu, "Preview", kCmdPreview);
        return true;
    }
    switch (view->GetKind()) {
    case kViewOutdoorUnit:
        AddCommand(menu, "Edit", kCmdEdit);
        AddCommand(menu, "Delete", kCmdDeleteOutdoor);
        menu.addSeparator();
        AddCommand(menu, "Capacity Table", kCmdCapacityTable);
        return true;
    case kViewBranchJoint:
    case kViewDistributor:
    case kViewMsBox:
        AddCommand(menu, "Edit", kCmdEdit);
        menu.addSeparator();
        AddCommand(menu, "Delete", kCmdDelete);
        return true;
    case kViewEmptySlot:
        if (!m_CopyUnit)
            return false;
        AddCommand(menu, "Paste", kCmdPaste);
        return true;
    case kViewIndoorUnit:
        AddCommand(menu, "Copy", kCmdCopy);
        if (m_CopyUnit)
            AddCommand(menu, "Paste", kCmdPaste);
        menu.addSeparator();
        AddCommand(menu, "Delete", kCmdDelete);
        menu.addSeparator();
        AddCommand(menu, "Edit", kCmdEdit);
        return true;
    default:
        return false;
    }
}

void CDrawEquipmentEditor::DoCommand(int command)
{
    if (!m_pSystem)
        return;
    switch (command) {
    case kCmdCalculate:
        OnCalculate();
        break;
    case kCmdEdit:
        Edit();
        break;
    case kCmdDelete:
        Delete();
        break;
    case kCmdDeleteOutdoor:
        DeleteOutdoor();
        break;
    case kCmdCopy:
        if (m_pSelectedView && m_pSelectedView->GetKind() == kViewIndoorUnit)
            if (const CUnit* unit = static_cast<CInUnitMap*>(m_pSelectedView->Node())->m_pUnit)
                m_CopyUnit = *unit;
        break;
    case kCmdPaste:
        Paste();
        break;
    case kCmdResult:
        if (m_pPage)
            m_pPage->ToggleResultPanel();
        break;
    case kCmdSystemManager:
        if (ISystemManagerPanel* panel = g_pMainDlg ? g_pMainDlg->SystemManager() : nullptr)
            panel->Widget()->setVisible(!panel->Widget()->isVisible());
        break;
    case kCmdLoadLabel:
        if (g_pProject)
            g_pProject->m_nLabelLoad = g_pProject->m_nLabelLoad == 1 ? 0 : 1;
        RebuildCanvas();
        break;
    case kCmdCapacityTable:
        CapacityTable();
        break;
    case kCmdThreeToTwo:
        ThreeToTwo();
        break;
    case kCmdPrint:
        Print();
        break;
    case kCmdPreview:
        Preview();
        break;
    default:
        break;
    }
}

void CDrawEquipmentEditor::Edit()
{
    if (!m_pSelectedView)
        return;
    PipeCalRuleOf(m_pSystem->m_OutUnit)
        .LoadPipeDimensions(m_pSystem->m_OutUnit.GetPipeCalRuleName());
    m_pSelectedView->ShowProperties(this, true);
    ClearLaterSteps();
}

void CDrawEquipmentEditor::Delete()
{
    if (!m_pSelectedView || !m_pSelectedView->Node())
        return;
    if (m_pSelectedView->GetKind() == kViewOutdoorUnit) {
        // The tree's root cannot leave alone: the whole tree goes and a new root comes.
        DeleteOutdoor();
        return;
    }
    if (CDeleteRule(*m_pSystem, *this).Delete(*m_pSelectedView->Node()))
        TreeChanged();
}

void CDrawEquipmentEditor::DeleteOutdoor()
{
    if (CDeleteRule(*m_pSystem, *this).DeleteAll())
        TreeChanged();
}

void CDrawEquipmentEditor::Paste()
{
    if (!m_CopyUnit || !m_pSelectedView || !m_pSelectedView->Node())
        return;
    if (CEquipmentMap* placed =
            CPasteRule(*m_pSystem, *this).Paste(*m_CopyUnit, *m_pSelectedView->Node())) {
        TreeChanged();
        SelectNode(placed);
    }
}

void CDrawEquipmentEditor::ThreeToTwo()
{
    if (!m_pSystem->m_bIsThree)
        return;
    MessageRequest question;
    question.owner = this;
    question.caption = Translate(QStringLiteral("Warning"));
    question.text = Translate(QStringLiteral("Do you want to 3 to 2?"));
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    if (Interaction().message(question) != MessageAnswer::Yes)
        return;
    DetachWiring(*m_pSystem);
    m_pSystem->ConvertToTwoPipe();
    TreeChanged();
}

void CDrawEquipmentEditor::CapacityTable()
{
    if (TableViewer())
        TableViewer()(CapacityTableModels(m_pSystem->m_OutUnit), this);
}

void CDrawEquipmentEditor::Print()
{
    MarkSubStep(2);
    CalculateSystem(0);
    PrintBitmapFile(BitmapTwin(CPipingCalculation::ImagePath(*m_pSystem)), this);
    MarkSubStep(2);
}

void CDrawEquipmentEditor::Preview()
{
    CalculateSystem(0);
    const QString emf = CPipingCalculation::ImagePath(*m_pSystem);
    const QString bmp = BitmapTwin(emf);
    MarkSubStep(2);
    QString missing;
    for (const QString& path : {emf, bmp})
        if (!QFileInfo::exists(path))
            missing += TranslateWithText("Not generated: %s", ShownPath(path)) + QLatin1Char('\n');
    if (!missing.isEmpty())
        ShowMessage(missing);
    if (QFileInfo::exists(bmp) && !Interaction().openWithDesktop(ShownPath(bmp)))
        ShowMessage(Translate(QStringLiteral("File open failed")));
}

int CDrawEquipmentEditor::AskDeleteChoice()
{
    return CDeleteEntityDlg::Ask(this);
}

bool CDrawEquipmentEditor::EditNewIndoorUnit(CInUnitMap& node)
{
    return RunDroppedIndoorUnitDialog(node, this, this);
}

void CDrawEquipmentEditor::DetachWiring(CUnitSystem&)
{
    // The wiring diagram is built again from the tree when its page shows.
    if (g_pElectricDrawEditor)
        g_pElectricDrawEditor->ShowSystem(nullptr);
}

void CDrawEquipmentEditor::ReleaseUnitTiles(const QList<CUnit*>& units)
{
    if (m_pPage)
        m_pPage->ReleaseUnitTiles(units);
}

void CDrawEquipmentEditor::ClearLaterSteps()
{
    if (!g_pMainDlg)
        return;
    for (int flag : {kFlagControlSelct, kFlagElectricDraw, kFlagResult})
        g_pMainDlg->SetStepEnabled(flag, 0);
    g_pMainDlg->UpdateNavButtons();
}

void CDrawEquipmentEditor::MarkCalculationStep()
{
    MarkSubStep(1);
}

void CDrawEquipmentEditor::ShowSystemSummary(const QString& unitCount, const QString& ratio)
{
    if (ISystemManagerPanel* panel = g_pMainDlg ? g_pMainDlg->SystemManager() : nullptr)
        panel->ShowSystemSummary(unitCount, ratio);
}

void CDrawEquipmentEditor::RefillSystemList()
{
    if (ISystemManagerPanel* panel = g_pMainDlg ? g_pMainDlg->SystemManager() : nullptr)
        panel->RefillSystemList();
}

bool CDrawEquipmentEditor::ExportImages(const QString& emfPath)
{
    if (!m_pDrawing || !Container())
        return false;
    // The images show the pipes at zoom 1 and the joints' left pipes by their numbers; the
    // canvas is then rebuilt as it shows, and a canvas shown so already only once for both: a
    // calculation writes the drawing each time, and laying it out costs as much as painting it.
    const int mode = m_pDrawing->PipeLabelMode();
    const int writtenMode = mode == 1 ? 0 : mode;
    const double zoom = GetZoom();
    m_pDrawing->SetDrawMode(ProjectDrawMode());
    m_pDrawing->SetPipeLabelMode(writtenMode);
    m_pDrawing->SetZoom(1.0);
    const QList<CUnit*> gone = m_pDrawing->Rebuild(m_pSystem);
    const bool written = WriteDiagramWithBmp(*Container(), emfPath);
    if (!gone.isEmpty())
        ReleaseUnitTiles(gone);
    m_pDrawing->SetPipeLabelMode(mode);
    m_pDrawing->SetZoom(zoom);
    if (writtenMode != mode || zoom != 1.0)
        RebuildCanvas();
    else
        Repaint();
    return written;
}

void CDrawEquipmentEditor::ShowResult(const QStringList& lines)
{
    ShowCalculationResult(lines);
}

void CDrawEquipmentEditor::OnLButtonDown(QPoint client, Qt::KeyboardModifiers)
{
    if (m_pPage)
        m_pPage->HidePictureList();
    MarkSubStep(2);
    setFocus();
}

void CDrawEquipmentEditor::OnLButtonUp(QPoint client, Qt::KeyboardModifiers)
{
    CUnit* unit = nullptr;
    if (m_pPage && m_pPage->PendingTile(&unit)) {
        DropTile(client);
        return;
    }
    CNodeView* view = HitTestView(client);
    SelectView(view);
    // A pipe is chosen by a click on it: its double click opens the pipe's dialog.
    if (!view && m_pDrawing)
        for (CEntity* pipe : m_pDrawing->PipeLines())
            if (pipe->GetHitCode(client, VirtualToScreen(*pipe), View()) != kHitNone) {
                pipe->Select(true);
                Repaint();
                break;
            }
}

void CDrawEquipmentEditor::OnLButtonDblClk(QPoint client, Qt::KeyboardModifiers)
{
    if (Container() && Container()->GetSelectCount() == 1)
        if (CEntity* selected = GetSelectedObject())
            selected->ShowProperties(this, true);
}

void CDrawEquipmentEditor::OnRButtonUp(QPoint client, Qt::KeyboardModifiers)
{
    CNodeView* view = HitTestView(client);
    if (view)
        SelectView(view);
    QMenu menu;
    if (!FillPopup(menu, view))
        return;
    QAction* chosen = TrackPopup(menu, viewport()->mapToGlobal(client));
    if (chosen)
        DoCommand(chosen->data().toInt());
}

void CDrawEquipmentEditor::OnMouseMove(QPoint, Qt::KeyboardModifiers)
{
    CUnit* unit = nullptr;
    const bool dragging = m_pPage && m_pPage->PendingTile(&unit);
    viewport()->setCursor(dragging ? Qt::DragCopyCursor : Qt::ArrowCursor);
}

void CDrawEquipmentEditor::OnKeyDown(int key, Qt::KeyboardModifiers)
{
    if (!m_pSelectedView)
        return;
    const int kind = m_pSelectedView->GetKind();
    if (kind != kViewOutdoorUnit && kind != kViewIndoorUnit && kind != kViewBranchJoint)
        return;
    StopPanning();
    if (key == Qt::Key_Delete)
        DoCommand(kCmdDelete);
}

void CDrawEquipmentEditor::showEvent(QShowEvent* event)
{
    RebuildCanvas();
    CDrawEditor::showEvent(event);
}
