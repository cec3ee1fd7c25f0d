#pragma once

#include <QString>
#include <functional>

// The capacity index (horsepower class) of a capacity in kW, used by the pipe rules: the
// unit tables' pair for the capacity when they list one, else fixed bands in W, else
// capacity / 2.8 kW rounded to a whole number and limited to 64. A text that is no number
// counts as 0.
double GetCapacityIndex(const QString& kw);

// The unit tables answer the horsepower listed within 0.1 kW of a capacity, or 0. They
// install their lookup here when they load; until then only the fixed bands apply.
using CapacityIndexLookup = std::function<double(double kw)>;
void SetCapacityIndexLookup(CapacityIndexLookup lookup); // an empty function removes it
