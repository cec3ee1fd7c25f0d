#pragma once

#include <QStringList>

class COutUnit;

// The models whose capacity tables the viewer shows for an outdoor unit: the modules of a
// combination, or the unit's own model with what its list holds.
QStringList CapacityTableModels(const COutUnit& unit);
