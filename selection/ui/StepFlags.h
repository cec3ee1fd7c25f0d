#pragma once

#include "core/base/WizardSteps.h"

#include <initializer_list>

// Clears step-enable flags of the main window and refreshes its step buttons; nothing without
// a main window (headless use).
void ClearStepFlags(std::initializer_list<StepFlag> flags);

// The steps that follow from a system's piping: piping, controllers, wiring and results.
inline constexpr std::initializer_list<StepFlag> kPipingOnwards = {kFlagPipeDraw, kFlagControlSelct,
                                                                   kFlagElectricDraw, kFlagResult};
