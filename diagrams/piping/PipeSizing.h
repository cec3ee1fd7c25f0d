#pragma once

#include <QString>

class CEquipmentMap;
class CUnitSystem;

// Sizes every pipe of the system and the models of its joints and MS boxes from the outdoor
// unit's pipe rule (reloaded first); the main pipe takes the larger of what the outdoor unit
// and the connected indoor units ask for.
void SizePipes(CUnitSystem& system);

// Pipe numbers (every node but the outdoor unit, from 1) and the numbers of outdoor units,
// indoor units, joints and MS boxes within their kind, in list order.
void NumberPipes(CUnitSystem& system);

// Empties every pipe size (the rule is reloaded first); models, lengths and numbers stay.
void ClearPipeSizes(CUnitSystem& system);

// The first node after the outdoor unit whose pipe has no liquid or no gas size; none when
// every pipe is sized.
CEquipmentMap* FindUnsizedPipe(const CUnitSystem& system);

// Pipe sizes are equal whatever diameter sign they are written with.
bool SameSize(const QString& a, const QString& b);
