#pragma once

#include <QStringList>
#include <vector>

class COutUnit;

// A pipe joining the modules of a combined outdoor unit: its sizes (gas, then liquid; or gas,
// second gas, liquid) and its length in metres.
struct ModulePipe
{
    QStringList sizes;
    double length = 0;
};

// The outdoor unit's three module pipe slots, in order; an empty slot has no sizes.
std::vector<ModulePipe> ModulePipesOf(const COutUnit& unit);
