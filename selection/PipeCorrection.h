#pragma once

// Correction factors of an indoor unit's available capacity for its pipe run: L the equivalent
// pipe length to the outdoor unit (m), H the outdoor unit's height minus the indoor unit's (m).
// Both fall slowly with the length: at H = 0 cooling about 0.99 at 30 m and 0.94 at 150 m,
// heating about 0.98 and 0.87.
double CoolingPipeFactor(double length, double height);
double HeatingPipeFactor(double length, double height);
