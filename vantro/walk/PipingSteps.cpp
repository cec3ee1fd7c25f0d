/*
 * Turns the piping page's current drawing into viewport points and tiles that a test can click.
 * Positions are worked out afresh on each call from the editor's views and lines, so a point holds
 * only until the drawing moves or scrolls. A failed point lookup records a test failure and still
 * returns (0, 0), so the caller runs on.
 */
#include "vantro/walk/PipingSteps.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"
#include "diagrams/pipedraw/NodeViews.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/ui/pipedraw/DrawEquipmentEditor.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"

#include <gtest/gtest.h>

QWidget* Canvas(CDrawingDlg* page)
{
    return page->Editor()->viewport();
}

QPoint CentreOf(CDrawingDlg* page, const CEquipmentMap* node)
{
    if (!node || !node->m_pView) {
        ADD_FAILURE() << "the node has no view";
        return {};
    }
    const DiagramRect r = page->Editor()->VirtualToScreen(*node->m_pView);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

QPoint PipeOf(CDrawingDlg* page, const CEquipmentMap* node)
{
    for (CEntity* entity : page->Editor()->Drawing().PipeLines()) {
        auto* line = dynamic_cast<CPipeLineEntity*>(entity);
        // Matched by address: the node must be the drawing's own object, not a copy.
        if (!line || !node || line->GetPipe() != &node->m_Pipe)
            continue;
        const QList<QPoint>& points = line->Points();
        // Both start equal, at length 0; on a tie the earlier piece stays. Points (0,0), (0,30),
        // (40,30) give the second piece, middle (20,30).
        QPoint from, to;
        for (int i = 1; i < points.size(); ++i)
            if ((points[i] - points[i - 1]).manhattanLength() > (to - from).manhattanLength()) {
                from = points[i - 1];
                to = points[i];
            }
        const QPoint middle = (from + to) / 2;
        const DiagramRect r = page->Editor()->VirtualToScreen(
            DiagramRect{middle.x(), middle.y(), middle.x(), middle.y()});
        return QPoint(r.left, r.top);
    }
    ADD_FAILURE() << "no pipe line of the node";
    return {};
}

QPoint EmptyPlace(CDrawingDlg* page)
{
    QWidget* canvas = Canvas(page);
    // Probes from the bottom right: a height of 100 tries y 80, then 40.
    for (int y = canvas->height() - 20; y > 20; y -= 40)
        for (int x = canvas->width() - 20; x > 20; x -= 40)
            if (!page->Editor()->HitTestView(QPoint(x, y)))
                return QPoint(x, y);
    ADD_FAILURE() << "no empty place on the canvas";
    return {};
}

CDrawPictureStatic* OfferedTile(CDrawingDlg* page, int kind, int n)
{
    // Only visible tiles of the kind count n down.
    for (CDrawPictureStatic* tile : page->Tiles())
        if (tile->m_nKind == kind && tile->isVisible() && n-- == 0)
            return tile;
    return nullptr;
}
