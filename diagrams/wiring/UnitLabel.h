#pragma once

#include <QString>

class CInUnitMap;

// The name an indoor unit goes by in the wiring diagram, on the controller page and in the
// reports: its room's number, with "-" and its place among the room's rows when the room has
// several, unless the project is drawn directly (selection method 1) or the unit has no room;
// then the name typed for the unit, or "IU-" and its number.
QString IndoorUnitLabel(const CInUnitMap& node, int selectionMethod);
