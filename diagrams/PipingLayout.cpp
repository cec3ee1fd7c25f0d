#include "core/base/Numbers.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Child slots in the order they are placed: a joint's right child before its left one.
std::vector<int> PlacementOrder(const CEquipmentMap& node)
{
    switch (node.m_nStyle) {
    case kOutdoorUnit:
    case kMsBox:
        return {0};
    case kBranchJoint:
        return {CMP2Map::kRight, CMP2Map::kLeft};
    case kDistributor:
        return {0, 1, 2, 3};
    default:
        return {};
    }
}

// The right-most left edge of the indoor units hanging in the node's tree; 0 without any.
int IndoorColumn(const CEquipmentMap& node)
{
    const CEquipmentMap* root = &node;
    // No real chain is longer than the nodes it holds; a damaged one stops all the same.
    for (int steps = 0; root->m_pParent && steps < 100000; ++steps)
        root = root->m_pParent;
    int column = 0;
    std::vector<const CEquipmentMap*> pending{root};
    while (!pending.empty()) {
        const CEquipmentMap* at = pending.back();
        pending.pop_back();
        if (at->m_nStyle == kIndoorUnit)
            column = std::max(column, at->m_LeftPt.x());
        for (const CEquipmentMap* child : at->RealChildren())
            pending.push_back(child);
    }
    return column;
}

// Where a joint's or an MS box's child goes across: 120 right of the parent, or with drawing
// mode 1 an indoor unit in the column of all indoor units.
int ChildX(const CEquipmentMap& parent, const CEquipmentMap& child, int drawMode)
{
    if (drawMode == 1 && child.m_nStyle == kIndoorUnit)
        return IndoorColumn(parent);
    return parent.m_RightPt.x() + 120;
}

// A joint's left child goes below the rows its right child takes.
int LeftChildY(const CEquipmentMap& joint)
{
    const int rows = static_cast<const CMP2Map&>(joint).GetRightRowCount();
    const int y = joint.m_RightPt.y();
    return rows == 1 ? y + 69 : y + 72 * rows + 9;
}

// A distributor's outlets step down to the right of its bottom point, a fifth of its width
// per step: outlet k at (Bx + offset_k + (6 + k)u, By + (6k - 3)u).
struct Outlet
{
    int x;  // where the outlet's line leaves the distributor
    int dy; // down from the bottom point
    int dx; // across to the outlet
};
Outlet OutletOf(const CEquipmentMap& distributor, int slot)
{
    const int u = (distributor.m_RightPt.x() - distributor.m_LeftPt.x()) / 5;
    const int bx = distributor.m_BottomPt.x();
    const int offsets[] = {int(1.5 * u), int(0.5 * u), -int(0.5 * u), -int(1.5 * u)};
    return {bx + offsets[slot], (6 * slot + 3) * u, (7 + slot) * u};
}

QPoint ChildPosition(const CEquipmentMap& node, int slot, int drawMode)
{
    const CEquipmentMap& child = *node.Child(slot);
    switch (node.m_nStyle) {
    case kOutdoorUnit:
        return node.m_BottomPt + QPoint(90, 40);
    case kBranchJoint:
        return {ChildX(node, child, drawMode),
                slot == CMP2Map::kRight ? node.m_RightPt.y() : LeftChildY(node)};
    case kMsBox:
        return {ChildX(node, child, drawMode), node.m_RightPt.y()};
    case kDistributor: {
        const Outlet outlet = OutletOf(node, slot);
        return {outlet.x + outlet.dx, node.m_BottomPt.y() + outlet.dy};
    }
    default:
        return child.m_LeftPt;
    }
}

bool LaysOutItsOwn(const CEquipmentMap& node)
{
    return node.m_nStyle == kBranchJoint || node.m_nStyle == kMsBox ||
           node.m_nStyle == kDistributor;
}

QList<QPoint> Scaled(std::initializer_list<QPoint> points, double zoom)
{
    QList<QPoint> scaled;
    for (const QPoint& p : points)
        scaled.append(QPoint(int(p.x() * zoom), int(p.y() * zoom)));
    return scaled;
}

// The left pipe of a joint names itself by the canvas's pipe-label mode: its pipe numbers, or
// its sizes.
QString LeftPipeTitle(const PIPE& pipe, int mode)
{
    if (mode == 0)
        return FormatNumber("PG-%d,PL-%d,%.1fm", pipe.m_nPipeNo, pipe.m_nPipeNo, pipe.m_dbLength);
    if (mode != 1)
        return {};
    if (pipe.m_szGasPipe.isEmpty() || pipe.m_szLiquitPipe.isEmpty())
        return FormatNumber("%.1fm", pipe.m_dbLength);
    return pipe.m_szGasPipe + QLatin1Char(',') + pipe.m_szLiquitPipe +
           FormatNumber(",%.1fm", pipe.m_dbLength);
}

} // namespace

void CEquipmentMap::LayoutChildren(int drawMode)
{
    // Each subtree is finished before the next child is placed; no recursion, so a deep tree
    // cannot exhaust the stack.
    struct Pending
    {
        CEquipmentMap* node;
        std::vector<int> order;
        size_t next;
    };
    std::vector<Pending> pending{{this, PlacementOrder(*this), 0}};
    while (!pending.empty()) {
        if (pending.back().next == pending.back().order.size()) {
            pending.pop_back();
            continue;
        }
        CEquipmentMap* node = pending.back().node;
        const int slot = pending.back().order[pending.back().next++];
        CEquipmentMap* child = node->Child(slot);
        const QPoint at = ChildPosition(*node, slot, drawMode);
        child->SetPosition(at.x(), at.y());
        // A distributor's outlets are not laid out further.
        if (node->m_nStyle != kDistributor && LaysOutItsOwn(*child))
            pending.push_back({child, PlacementOrder(*child), 0});
    }
}

void CEquipmentMap::CreatePipeLines(IPipingCanvas& canvas, int drawMode)
{
    const double zoom = canvas.Zoom();
    auto add = [&canvas](QList<QPoint> points, CEquipmentMap& child, const QString& title) {
        auto line = std::make_unique<CPipeLineEntity>(points, child);
        line->SetTitle(title);
        canvas.AddPipeLine(std::move(line));
    };
    const QPoint r = m_RightPt;
    switch (m_nStyle) {
    case kOutdoorUnit: {
        CEquipmentMap& child = *Child(0);
        const QPoint b = m_BottomPt, c = child.m_LeftPt;
        if (c.y() < b.y())
            add(Scaled({b, {b.x(), b.y() + 5}, {c.x() - 5, b.y() + 5}, {c.x() - 5, c.y()}, c},
                       zoom),
                child, {});
        else if (c.x() > b.x())
            add(Scaled({b, {b.x(), c.y()}, c, c}, zoom), child, {});
        else
            add(Scaled({b, b, {b.x(), b.y() + 5}, {c.x() - 5, b.y() + 5}, {c.x() - 5, c.y()}, c},
                       zoom),
                child, {});
        break;
    }
    case kBranchJoint: {
        CEquipmentMap& right = *Child(CMP2Map::kRight);
        add(Scaled({r, {ChildX(*this, right, drawMode), r.y()}}, zoom), right, {});
        CEquipmentMap& left = *Child(CMP2Map::kLeft);
        const int x = ChildX(*this, left, drawMode), y = LeftChildY(*this);
        add(Scaled({{r.x(), r.y() + 9}, {r.x() + 15, r.y() + 9}, {r.x() + 15, y}, {x, y}}, zoom),
            left, LeftPipeTitle(left.m_Pipe, canvas.PipeLabelMode()));
        break;
    }
    case kMsBox: {
        CEquipmentMap& child = *Child(0);
        add(Scaled({r, {ChildX(*this, child, drawMode), r.y()}}, zoom), child, {});
        break;
    }
    case kDistributor: {
        const int used = static_cast<const CMP4Map&>(*this).m_nCount;
        const int by = m_BottomPt.y();
        for (int slot = 0; slot < SlotCount(); ++slot) {
            if (slot > 0 && slot >= used)
                break;
            const Outlet o = OutletOf(*this, slot);
            add(Scaled({{o.x, by}, {o.x, by + o.dy}, {o.x + o.dx, by + o.dy}}, zoom), *Child(slot),
                {});
        }
        break;
    }
    default:
        break;
    }
}
