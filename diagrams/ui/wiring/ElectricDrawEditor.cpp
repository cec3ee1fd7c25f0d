#include "diagrams/ui/wiring/ElectricDrawEditor.h"

#include "core/base/Interaction.h"
#include "core/base/Messages.h"
#include "core/base/ResultsFolder.h"
#include "core/base/Translate.h"
#include "core/ui/MainDlg.h"
#include "core/ui/PrintBitmap.h"
#include "core/ui/WizardPages.h"
#include "diagrams/ui/DiagramKeys.h"
#include "diagrams/ui/DiagramMenu.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "diagrams/wiring/WiringImages.h"
#include "project/Project.h"

#include <QMenu>

CElectricDrawEditor* g_pElectricDrawEditor = nullptr;

namespace {

// Key commands that would copy or bring back entities of a diagram rebuilt from its system.
bool OffersKey(DiagramKeyAction action)
{
    using A = DiagramKeyAction;
    return action != A::Cut && action != A::Paste && action != A::Duplicate && action != A::Undo;
}

QString BitmapPath(const QString& emfPath)
{
    QString path = emfPath;
    path.chop(4);
    return path + QStringLiteral(".bmp");
}

} // namespace

CElectricDrawEditor::CElectricDrawEditor(QWidget* parent) : CDrawEditor(parent)
{
    g_pElectricDrawEditor = this;
}

CElectricDrawEditor::~CElectricDrawEditor()
{
    m_pDiagram.reset();
    if (g_pElectricDrawEditor == this)
        g_pElectricDrawEditor = nullptr;
}

bool CElectricDrawEditor::Create(const QRect& rect, CContainer* container)
{
    m_pDiagram.reset();
    CDrawEditor::Create(rect, container);
    // No undo is offered, so no state is kept for one.
    Container()->SetUndoLimit(1);
    m_pDiagram = std::make_unique<CWiringDiagram>(*Container());
    return true;
}

bool CElectricDrawEditor::ShowSystem(CUnitSystem* system)
{
    if (!m_pDiagram)
        return false;
    m_pDiagram->SetSystem(system);
    Repaint();
    if (!system || !g_pProject)
        return false;
    m_pDiagram->LayoutUnits(*g_pProject);
    m_pDiagram->RefreshUnits(*g_pProject);
    return BuildWires();
}

bool CElectricDrawEditor::BuildWires()
{
    if (!m_pDiagram || !g_pProject)
        return false;
    const bool written = m_pDiagram->BuildWires(*g_pProject);
    Container()->ClearUndo();
    Repaint();
    return written;
}

void CElectricDrawEditor::OnZoomChanged()
{
    BuildWires();
}

void CElectricDrawEditor::OnLButtonUp(QPoint client, Qt::KeyboardModifiers modifiers)
{
    BuildWires();
    CDrawEditor::OnLButtonUp(client, modifiers);
}

void CElectricDrawEditor::OnRButtonUp(QPoint client, Qt::KeyboardModifiers)
{
    ShowPopup(viewport()->mapToGlobal(client));
}

void CElectricDrawEditor::OnMouseMove(QPoint, Qt::KeyboardModifiers) {}

void CElectricDrawEditor::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (OffersKey(DiagramKeyTableAction(key, modifiers, m_nKeyInterface)))
        CDrawEditor::OnKeyDown(key, modifiers);
}

void CElectricDrawEditor::ShowPopup(QPoint screen)
{
    QMenu menu;
    AddCommand(menu, "System manager", kCmdSystemManager);
    AddCommand(menu, "Print", kCmdPrint);
    AddCommand(menu, "Preview", kCmdPreview);
    QAction* chosen = TrackPopup(menu, screen);
    switch (chosen ? chosen->data().toInt() : 0) {
    case kCmdSystemManager:
        if (ISystemManagerPanel* panel = g_pMainDlg ? g_pMainDlg->SystemManager() : nullptr)
            panel->Widget()->setVisible(!panel->Widget()->isVisible());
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

bool CElectricDrawEditor::WriteDrawings()
{
    if (BuildWires())
        return true;
    if (m_pDiagram && m_pDiagram->WriteFailed())
        ShowMessage(WiringNotWrittenText(m_pDiagram->ImagePath()));
    return false;
}

void CElectricDrawEditor::Print()
{
    if (WriteDrawings())
        PrintBitmapFile(BitmapPath(m_pDiagram->ImagePath()), this);
}

void CElectricDrawEditor::Preview()
{
    // The bitmap twin: viewers of metafiles are rare on the desktop, and it is the same picture.
    if (WriteDrawings() &&
        !Interaction().openWithDesktop(ShownPath(BitmapPath(m_pDiagram->ImagePath()))))
        ShowMessage(Translate(QStringLiteral("File open failed")));
}
