#pragma once

#include <QString>

// The facade of the design day (0 south ... 6 east, 7 south-east) that an orientation text
// of a wall or window faces: "EAST", "NORTHEAST", "NORTH", "NORTHWEST", "WEST", "SOUTHWEST",
// "SOUTH", "SOUTHEAST", compared exactly. Any other text stands for east, the first entry.
int FacadeOfDirection(const QString& direction);
