#include "core/base/CapacityIndex.h"

#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

CapacityIndexLookup& currentLookup()
{
    static CapacityIndexLookup lookup;
    return lookup;
}

struct Band
{
    double thresholdW;
    double index;
};

// A capacity belongs to the first band whose threshold it does not pass by 10 W or more.
constexpr Band Bands[] = {
    {2200, 0.8}, {2800, 1.0}, {3600, 1.2}, {4500, 1.7},  {5600, 2.0},
    {7100, 2.5}, {8000, 3.0}, {9000, 3.2}, {11200, 4.0}, {14000, 5.0},
};

constexpr double WattsPerIndexAbove = 2800;
constexpr double HighestIndex = 64;

} // namespace

double GetCapacityIndex(const QString& kw)
{
    const double capacity = LeadingNumber(kw);
    if (const CapacityIndexLookup& lookup = currentLookup()) {
        const double listed = lookup(capacity);
        if (listed > 0)
            return listed;
    }
    const double watts = capacity * 1000;
    const double magnitude = std::fabs(watts);
    for (const Band& band : Bands)
        if (magnitude - band.thresholdW < 10)
            return band.index;
    return std::round(std::min(watts / WattsPerIndexAbove, HighestIndex));
}

void SetCapacityIndexLookup(CapacityIndexLookup lookup)
{
    currentLookup() = std::move(lookup);
}
