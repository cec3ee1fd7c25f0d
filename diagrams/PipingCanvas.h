#pragma once

#include <functional>

// The drawn view of a piping node and the wiring entity of a unit node belong to the editors
// (diagrams/ui, diagrams/wiring); the model only points at them and asks the canvas to drop a
// view.
class CNodeView;
class CElectricEntity; // diagrams/wiring
using CWiringEntity = CElectricEntity;

class IPipingCanvas
{
public:
    virtual ~IPipingCanvas() = default;
    // Takes the view off the canvas and frees it; nothing for a view not on the canvas.
    virtual void RemoveObject(CNodeView* view) = 0;
};

// The canvas the piping views stand on now, asked afresh each time (none without an editor):
// every node the model frees, an empty slot included, takes its view off it first. The
// project installs its host's canvas here; empty removes the source.
using PipingCanvasSource = std::function<IPipingCanvas*()>;
void SetPipingCanvasSource(PipingCanvasSource source);
IPipingCanvas* CurrentPipingCanvas();
