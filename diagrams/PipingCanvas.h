#pragma once

#include <functional>
#include <memory>

// The drawn views of piping nodes, the pipe lines and the wiring entities belong to the
// editors (diagrams/ui, diagrams/wiring); the model only points at them and asks the canvas to
// make and drop them.
class CEquipmentMap;
class CNodeView;
class CPipeLineEntity;
class CElectricEntity; // diagrams/wiring
using CWiringEntity = CElectricEntity;

class IPipingCanvas
{
public:
    virtual ~IPipingCanvas() = default;
    // Takes the view off the canvas and frees it; nothing for a view not on the canvas.
    virtual void RemoveObject(CNodeView* view) = 0;
    // Makes the node's drawn view, puts it on the canvas at the node's left-middle point and
    // returns it; none where the canvas draws no view for the node.
    virtual CNodeView* CreateView(CEquipmentMap& node) { return nullptr; }
    // The zoom pipe lines are built at, and what the left pipes of branch joints are labelled
    // with: 0 their pipe numbers, 1 their sizes, any other value nothing.
    virtual double Zoom() const { return 1.0; }
    virtual int PipeLabelMode() const { return 0; }
    // Puts a pipe line on the canvas and in the editor's list of pipe lines, which own it.
    virtual void AddPipeLine(std::unique_ptr<CPipeLineEntity> line) {}
};

// The canvas the piping views stand on now, asked afresh each time (none without an editor):
// every node the model frees, an empty slot included, takes its view off it first. The
// project installs its host's canvas here; empty removes the source.
using PipingCanvasSource = std::function<IPipingCanvas*()>;
void SetPipingCanvasSource(PipingCanvasSource source);
IPipingCanvas* CurrentPipingCanvas();
