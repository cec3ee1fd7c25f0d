#include "selection/PipeCorrection.h"

#include <cmath>

// Curve fits of the makers' correction charts.

double CoolingPipeFactor(double length, double height)
{
    const double x = (length - 2917.74746) / 906.82379;
    const double y = (height - 7592.00518) / 3873.38964;
    return (108.2543 - 9986.44178 * std::exp(-0.5 * x * x - 0.5 * y * y)) * 0.01;
}

double HeatingPipeFactor(double length, double height)
{
    const double a = 19.37138 / (1 + std::exp(-(length - 62.4252) / 39.33812));
    return (104.34709 - a / (1 + std::exp(-(height + 6858.29339) / 142.96451))) * 0.01;
}
