#include "hourly/HourlyModel.h"

#include <algorithm>
#include <cmath>

namespace hourly {

const std::array<double, 24> kDailyRangeFraction = {0.82, 0.87, 0.92, 0.96, 0.99, 1.00, 0.98, 0.93,
                                                    0.84, 0.71, 0.56, 0.39, 0.23, 0.11, 0.03, 0.00,
                                                    0.03, 0.10, 0.21, 0.34, 0.47, 0.58, 0.68, 0.76};

bool DesignYear(const CityYear& city, double summerDry, double winterDry, float* temperatures)
{
    if (!(summerDry > winterDry))
        return false;
    double lowest = city.minima[0], highest = city.maxima[0];
    for (int d = 0; d < kDaysPerYear; ++d) {
        lowest = std::min(lowest, city.minima[size_t(d)]);
        highest = std::max(highest, city.maxima[size_t(d)]);
    }
    if (!(highest > lowest))
        return false;
    const double scale = (summerDry - winterDry) / (highest - lowest);
    for (int d = 0; d < kDaysPerYear; ++d) {
        const double top = city.maxima[size_t(d)];
        const double range = top - city.minima[size_t(d)];
        for (int h = 0; h < 24; ++h) {
            const double t = top - kDailyRangeFraction[size_t(h)] * range;
            temperatures[d * 24 + h] = float(winterDry + (t - lowest) * scale);
        }
    }
    return true;
}

void HourlyLoads(const LoadDesign& design, const float* temperatures, float* loads)
{
    const double coolFrom = design.coolingRoom - kCoolingBalanceBelowRoom;
    const double heatFrom = design.heatingRoom - kHeatingBalanceBelowRoom;
    for (int h = 0; h < kHoursPerYear; ++h) {
        const double t = temperatures[h];
        double load = 0.0;
        if (t > coolFrom && design.summerDry > coolFrom)
            load = design.coolLoad * std::min(1.0, (t - coolFrom) / (design.summerDry - coolFrom));
        else if (t < heatFrom && design.winterDry < heatFrom)
            load = design.heatLoad * std::min(1.0, (heatFrom - t) / (heatFrom - design.winterDry));
        loads[h] = float(load);
    }
}

} // namespace hourly
