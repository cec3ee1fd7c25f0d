#pragma once

class CEquipmentMap;
class CUnit;
class CUnitSystem;
class IPipingEditHost;

// What a drop did: the node it placed, or none; refused when a rule said no (its message
// shown), which also ends the drag without a selection.
struct DropOutcome
{
    CEquipmentMap* placed = nullptr;
    bool refused = false;
};

// A palette tile dropped on a node of the piping tree: an empty slot takes the new node; an
// indoor unit, branch joint or MS box is replaced by it after the user confirms; an indoor unit
// on a distributor outlet only by another indoor unit. The outdoor unit and distributors take
// nothing. Everything is checked before the tree changes.
class CDropRule
{
public:
    CDropRule(CUnitSystem& system, IPipingEditHost& host) : m_System(system), m_Host(host) {}

    // tileKind: TileKind; unit: the indoor-unit tile's unit (a row's, or a candidate when units
    // are drawn directly).
    DropOutcome Drop(int tileKind, CUnit* unit, CEquipmentMap& target);

private:
    CUnitSystem& m_System;
    IPipingEditHost& m_Host;
};
