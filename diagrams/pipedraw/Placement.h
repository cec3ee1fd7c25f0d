#pragma once

#include <memory>
#include <vector>

class CEquipmentMap;
class CInUnitMap;
class CUnit;
class CUnitSystem;
class IPipingEditHost;

// Where a new node goes: a slot of a parent, and the real node standing there that it
// replaces (none when the slot is empty).
struct SlotPlan
{
    CEquipmentMap* parent = nullptr;
    int slot = -1;
    CEquipmentMap* replaced = nullptr;

    bool Valid() const { return parent && slot >= 0; }
    // An empty slot is its own place; a real node's place is its slot in its parent.
    static SlotPlan Of(CEquipmentMap& target);
};

// What dropping a tile and pasting a unit share: the new indoor unit checked against the
// limits of the place it goes to, and the change of the tree. Every check runs before anything
// is removed, so a refusal or a cancelled dialog leaves the tree as it was.
class CPlacement
{
public:
    CPlacement(CUnitSystem& system, IPipingEditHost& host);
    ~CPlacement();

    // Units are chosen on the drawing (the project's selection method 1).
    static bool DrawingDirectly();

    // The indoor unit for the plan's slot. Drawn directly, it shows a copy of the unit (its
    // row copies it in turn) and, when asked, the new unit's dialog edits it first; else it
    // shows the unit itself (a row's). None when the dialog was cancelled, or the unit is
    // too large for a distributor outlet or for the MS box above (the user is told; with the
    // dialog, a unit too large for an outlet opens it again).
    std::unique_ptr<CInUnitMap> NewIndoorUnit(const SlotPlan& plan, CUnit& unit, bool editFirst);

    // "Delete, Confirm?" when the plan replaces a node; true to go on.
    bool ConfirmReplacement(const SlotPlan& plan) const;

    // Carries the plan out: the wiring diagram lets go of the system, the replaced node leaves
    // with its subtree (its units' tiles are released) and the node hangs in the slot.
    CEquipmentMap* Carry(const SlotPlan& plan, std::unique_ptr<CEquipmentMap> node);

private:
    bool FitsDistributor(const SlotPlan& plan, const CUnit& unit) const;
    bool FitsMsBox(const SlotPlan& plan, const CUnit& unit) const;

    CUnitSystem& m_System;
    IPipingEditHost& m_Host;
    std::vector<std::unique_ptr<CUnit>> m_Copies; // shown by new nodes until their rows copy them
};
