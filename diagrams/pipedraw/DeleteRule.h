#pragma once

class CEquipmentMap;
class CUnitSystem;
class IPipingEditHost;

// Deleting nodes of the piping tree. A deleted node leaves with its subtree and an empty slot
// takes its place; with "Delete&Undo" a branch joint left with one side goes too, the node on
// its other side taking its place with both pipe lengths. The outdoor unit takes the whole
// tree with it, and the system gets a new root. Units drawn directly lose their rows with
// their nodes; rows of units chosen by load stay with the system, to be placed again.
class CDeleteRule
{
public:
    CDeleteRule(CUnitSystem& system, IPipingEditHost& host) : m_System(system), m_Host(host) {}

    // Asks how to delete the node (the delete dialog) and does it; true when the tree changed.
    bool Delete(CEquipmentMap& node);
    // "Do you want to delete all?"; true when the tree was emptied and has a new root.
    bool DeleteAll();

private:
    void RemoveEverything();

    CUnitSystem& m_System;
    IPipingEditHost& m_Host;
};
