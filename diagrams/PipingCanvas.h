#pragma once

// The drawn view of a piping node and the wiring entity of a unit node belong to the editors
// (diagrams/ui); the model only points at them and asks the canvas to drop a view.
class CNodeView;
class CWiringEntity;

class IPipingCanvas
{
public:
    virtual ~IPipingCanvas() = default;
    // Takes the view off the canvas and frees it; nothing for a view not on the canvas.
    virtual void RemoveObject(CNodeView* view) = 0;
};
