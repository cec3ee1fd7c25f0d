#pragma once

#include <QList>
#include <memory>

class CEquipmentMap;
class CUnit;
class CUnitSystem;

// The changes the editing rules make to a system's piping tree. Each keeps the tree whole: a
// free slot always holds an empty slot, and every real node is in the system's list.

// Takes the node with its subtree out of the system (the rows of units drawn directly go with
// them); an empty slot takes its place. Returns the units that left the tree.
QList<CUnit*> RemoveSubtree(CUnitSystem& system, CEquipmentMap& node);

// Hangs the new node into the parent's slot, which must hold an empty slot, at that slot's
// place, and appends it to the system (which gives a unit drawn directly its row). Returns
// the node as the system holds it.
CEquipmentMap* InsertIntoSlot(CUnitSystem& system, CEquipmentMap& parent, int slot,
                              std::unique_ptr<CEquipmentMap> node);

// Removes a branch joint one of whose sides is empty: the node on its other side takes the
// joint's slot with the joint's pipe length added to its own, or an empty slot does when both
// sides are empty.
void CollapseJoint(CUnitSystem& system, CEquipmentMap& joint);
