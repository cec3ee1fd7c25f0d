#pragma once

#include <QList>

class CInUnitMap;
class CUnit;
class CUnitSystem;

// What the placement, paste and delete rules ask of the windows around the piping tree: the
// dialogs they open, the wiring diagram and the tile strip they tell. The editor installs
// itself; tests a fake. Questions with standard buttons go through the interaction seam.
class IPipingEditHost
{
public:
    virtual ~IPipingEditHost() = default;

    // The delete dialog: 0 "Delete", 1 "Delete&Undo" (a joint left with one side goes too),
    // -1 cancelled.
    virtual int AskDeleteChoice() { return -1; }
    // The property dialog of a new indoor unit, modal, when units are chosen on the drawing:
    // it edits the node's unit, pipe and height; false when cancelled.
    virtual bool EditNewIndoorUnit(CInUnitMap& node) { return true; }
    // The wiring diagram lets go of the system before its tree changes.
    virtual void DetachWiring(CUnitSystem& system) {}
    // The units left the tree: their tiles are offered again.
    virtual void ReleaseUnitTiles(const QList<CUnit*>& units) {}
    // The tree changed: the controller, wiring and result steps must be done again.
    virtual void ClearLaterSteps() {}
};
