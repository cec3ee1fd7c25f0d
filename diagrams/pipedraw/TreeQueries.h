#pragma once

#include <QList>

class CEquipmentMap;
class CUnit;

// What the placement rules ask of a piping tree around a node.

// The MS box above a node is the property dialogs' MsBoxAbove (diagrams/properties).
// Whether a four-way distributor is met walking up from the node's parent before the root.
bool DistributorAbove(const CEquipmentMap& node);

// The places for indoor units below an MS box: its child counts 1 when it is an indoor unit
// or an empty slot, a distributor its outlets in use, a branch joint the places of both its
// sides counted the same way.
int IndoorPlacesBelow(const CEquipmentMap& msBox);
// The rated cooling capacity (kW) hanging below an MS box: its indoor unit's, or all the units
// below its branch joint; 0 for anything else.
double CapacityBelow(const CEquipmentMap& msBox);

// The rated cooling capacity (kW) of the node's unit when it is an indoor unit, else that of
// every indoor unit below it.
double CapacityOfSubtree(const CEquipmentMap& node);

// The units of the indoor units of the node and its subtree, in tree order.
QList<CUnit*> UnitsOfSubtree(const CEquipmentMap& node);
