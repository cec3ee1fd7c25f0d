#pragma once

class CEquipmentMap;
class CUnit;
class CUnitSystem;
class IPipingEditHost;

// The copied indoor unit pasted on a node of the piping tree, when units are chosen on the
// drawing: into an empty slot, or in place of an indoor unit or a branch joint (with its
// subtree) after the user confirms. The copy passes the same checks as a dropped indoor unit,
// and must be of the system's series and refrigerant (the copy may come from another system).
class CPasteRule
{
public:
    CPasteRule(CUnitSystem& system, IPipingEditHost& host) : m_System(system), m_Host(host) {}

    // The node placed; none when nothing changed (a refusal has been shown).
    CEquipmentMap* Paste(const CUnit& copy, CEquipmentMap& target);

private:
    CUnitSystem& m_System;
    IPipingEditHost& m_Host;
};
