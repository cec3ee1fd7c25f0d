#include "diagrams/pipedraw/PipingDrawing.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"
#include "diagrams/framework/Container.h"
#include "diagrams/pipedraw/NodeViews.h"
#include "diagrams/pipedraw/PipeLabelSpread.h"
#include "diagrams/pipedraw/TreeSurgery.h"
#include "diagrams/piping/PipeSizing.h"
#include "project/UnitSystem.h"

#include <algorithm>

CPipingDrawing::~CPipingDrawing() = default;

QList<CUnit*> CPipingDrawing::Rebuild(CUnitSystem* system)
{
    if (!system || system->m_EquipmentAr.empty())
        return {};
    RemovePipeLines();
    NumberPipes(*system);
    CEquipmentMap* root = system->m_EquipmentAr.front().get();
    root->SetPosition(kRootPlace.x(), kRootPlace.y());
    root->LayoutChildren(m_nDrawMode);
    PlaceViews(*system);
    QList<CUnit*> released = TrimDistributors(*system);
    // The pipes and their labels are painted over the nodes' pictures: a label that finds no
    // free place shows whole over a symbol rather than cut by it.
    std::vector<CPipeLineEntity*> lines;
    for (CEntity* line : m_PipeLines) {
        m_Container.ToFront(line);
        lines.push_back(static_cast<CPipeLineEntity*>(line));
    }
    std::vector<QRect> texts, pictures;
    for (int i = 0; i < m_Container.GetSize(); ++i)
        if (auto* view = dynamic_cast<CNodeView*>(m_Container.GetAt(i))) {
            CNodeView::Footprint covered = view->Covered(m_dZoom);
            pictures.push_back(covered.picture);
            texts.insert(texts.end(), covered.texts.begin(), covered.texts.end());
        }
    m_CrowdedLabels = SpreadPipeLabels(lines, std::move(texts), pictures, m_dZoom);
    return released;
}

void CPipingDrawing::ShowView(CEquipmentMap& node)
{
    CNodeView* kept = node.m_pView;
    CNodeView* view = node.CreateView(*this);
    if (view && view == kept)
        view->PlaceAt(node.m_LeftPt.x(), node.m_LeftPt.y());
}

void CPipingDrawing::PlaceViews(CUnitSystem& system)
{
    for (const auto& node : system.m_EquipmentAr) {
        ShowView(*node);
        // Empty slots below a distributor are shown by the trimming, which knows its count.
        if (node->m_nStyle != kDistributor)
            for (int slot = 0; slot < node->SlotCount(); ++slot)
                if (CEquipmentMap* child = node->Child(slot); child->m_nStyle == kEmptySlot)
                    ShowView(*child);
        node->CreatePipeLines(*this, m_nDrawMode);
    }
}

CNodeView* CPipingDrawing::CreateView(CEquipmentMap& node)
{
    std::unique_ptr<CNodeView> view = CreateNodeView(node);
    CNodeView* added = view.get();
    if (added)
        m_Container.Add(std::move(view));
    return added;
}

void CPipingDrawing::AddPipeLine(std::unique_ptr<CPipeLineEntity> line)
{
    m_PipeLines.push_back(m_Container.Add(std::move(line)));
}

QList<CUnit*> CPipingDrawing::TrimDistributors(CUnitSystem& system)
{
    std::vector<CMP4Map*> distributors;
    for (const auto& node : system.m_EquipmentAr)
        if (node->m_nStyle == kDistributor)
            distributors.push_back(static_cast<CMP4Map*>(node.get()));
    QList<CUnit*> released;
    for (CMP4Map* distributor : distributors) {
        for (int slot = 0; slot < distributor->SlotCount(); ++slot) {
            CEquipmentMap* child = distributor->Child(slot);
            if (slot < distributor->m_nCount) {
                if (child->m_nStyle == kEmptySlot)
                    ShowView(*child);
                continue;
            }
            if (child->m_nStyle != kEmptySlot)
                released += RemoveSubtree(system, *child);
            else if (child->m_pView)
                RemoveObject(child->m_pView);
        }
    }
    return released;
}

void CPipingDrawing::RemovePipeLines()
{
    const std::vector<CEntity*> lines = std::move(m_PipeLines);
    m_PipeLines.clear();
    m_CrowdedLabels.clear();
    for (CEntity* line : lines)
        m_Container.Remove(line);
}

void CPipingDrawing::Detach(CUnitSystem* system)
{
    RemovePipeLines();
    if (!system)
        return;
    for (const auto& node : system->m_EquipmentAr)
        node->DetachViews(this);
}

CEntity* CPipingDrawing::HitTestView(QPoint canvas) const
{
    for (int i = 0; i < m_Container.GetSize(); ++i) {
        CEntity* entity = m_Container.GetAt(i);
        if (!dynamic_cast<CNodeView*>(entity))
            continue;
        if (entity->Left() < canvas.x() && canvas.x() < entity->Right() &&
            entity->Top() < canvas.y() && canvas.y() < entity->Bottom())
            return entity;
    }
    return nullptr;
}

void CPipingDrawing::Forget(CEntity* entity)
{
    std::erase(m_PipeLines, entity);
    std::erase(m_CrowdedLabels, entity);
}

void CPipingDrawing::RemoveObject(CNodeView* view)
{
    if (view)
        m_Container.Remove(view);
}
