#pragma once

class CUnitSystem;

// Gives a system without nodes its outdoor-unit root: the outdoor unit's picture and family
// from the product index (the family sets the system's style and the unit's), its box at the
// first place of the drawing. False, changing nothing, when the system has nodes already.
bool InitSystemRoot(CUnitSystem& system);
