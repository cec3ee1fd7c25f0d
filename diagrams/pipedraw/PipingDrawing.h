#pragma once

#include "diagrams/PipingCanvas.h"

#include <QList>
#include <QPoint>
#include <vector>

class CContainer;
class CEntity;
class CEquipmentMap;
class CUnit;
class CUnitSystem;

// The piping drawing of one system on a diagram container: a view per node of the tree and
// the pipe lines between them, built again from the tree after every change. It is the canvas
// the model takes views off when it frees nodes. The container owns the views and lines; the
// editor tells this drawing of every entity the container frees (Forget).
class CPipingDrawing : public IPipingCanvas
{
public:
    explicit CPipingDrawing(CContainer& container) : m_Container(container) {}
    ~CPipingDrawing() override;

    // Where the tree's root stands: the left edge and middle height of its box.
    static constexpr QPoint kRootPlace{50, 80};

    // Builds the drawing of the system from its tree: pipes numbered, the tree laid out from
    // the root, every node's view made or moved, a distributor's outlets above its count
    // emptied (their units leave the tree) and the pipe lines drawn anew. Returns the units
    // that left the tree. Nothing without a system or nodes.
    QList<CUnit*> Rebuild(CUnitSystem* system);
    // Takes every view and pipe line off the container: the system lets go of its drawing.
    void Detach(CUnitSystem* system);

    // The view whose box holds the canvas point strictly inside; none.
    CEntity* HitTestView(QPoint canvas) const;
    const std::vector<CEntity*>& PipeLines() const { return m_PipeLines; }
    // The pipe lines whose labels found no free place at the last rebuild and lie over
    // another text, line or picture.
    const std::vector<CPipeLineEntity*>& CrowdedPipeLabels() const { return m_CrowdedLabels; }

    // The container freed the entity: it is forgotten.
    void Forget(CEntity* entity);

    // The editor's zoom, which pipe lines are built at, and how the left pipes of branch
    // joints are labelled: 1 with their sizes (as the user sees them), 0 with their numbers
    // (as the drawing images show them).
    void SetZoom(double zoom) { m_dZoom = zoom; }
    void SetPipeLabelMode(int mode) { m_nPipeLabelMode = mode; }
    // How the tree is laid out: 1 lines the indoor units up in one column.
    void SetDrawMode(int mode) { m_nDrawMode = mode; }

    void RemoveObject(CNodeView* view) override;
    CNodeView* CreateView(CEquipmentMap& node) override;
    double Zoom() const override { return m_dZoom; }
    int PipeLabelMode() const override { return m_nPipeLabelMode; }
    void AddPipeLine(std::unique_ptr<CPipeLineEntity> line) override;

private:
    void RemovePipeLines();
    void PlaceViews(CUnitSystem& system);
    QList<CUnit*> TrimDistributors(CUnitSystem& system);
    void ShowView(CEquipmentMap& node);

    CContainer& m_Container;
    std::vector<CEntity*> m_PipeLines; // on the container, which owns them
    std::vector<CPipeLineEntity*> m_CrowdedLabels;
    double m_dZoom = 1.0;
    int m_nPipeLabelMode = 1;
    int m_nDrawMode = 0;
};
