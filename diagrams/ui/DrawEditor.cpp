#include "diagrams/ui/DrawEditor.h"

#include "diagrams/framework/DiagramPicture.h"

void CDrawEditor::RemoveObject(CEntity* entity)
{
    if (Container()) {
        Container()->RemoveAt(Container()->Find(entity));
    }
}

bool CDrawEditor::ExportEmf(const QString& path)
{
    if (path.isEmpty() || !Container()) {
        return false;
    }
    setUpdatesEnabled(false);
    const bool written = WriteDiagramEmf(*Container(), path);
    setUpdatesEnabled(true);
    Repaint();
    return written;
}

void CDrawEditor::ShowPopup(QPoint) {}

void CDrawEditor::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    setUpdatesEnabled(false);
    CDrawEntityWnd::OnKeyDown(key, modifiers);
    setUpdatesEnabled(true);
    Repaint();
}

void CDrawEditor::OnMouseMove(QPoint client, Qt::KeyboardModifiers modifiers)
{
    const bool oneRepaint =
        GetInteractMode() == kModeMove ||
        (GetInteractMode() == kModeResize && Container() && Container()->GetSelectCount() == 1);
    if (!oneRepaint) {
        CDrawEntityWnd::OnMouseMove(client, modifiers);
        return;
    }
    setUpdatesEnabled(false);
    CDrawEntityWnd::OnMouseMove(client, modifiers);
    setUpdatesEnabled(true);
    Repaint();
}
