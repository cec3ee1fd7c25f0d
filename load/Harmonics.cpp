#include "load/Harmonics.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

} // namespace

Polar PolarForm(double re, double im)
{
    Polar p;
    p.modulus = std::sqrt(re * re + im * im);
    if (std::fabs(re) <= 1e-10) {
        if (std::fabs(im) <= 1e-10)
            p.argument = 0.0;
        else
            p.argument = im < 0.0 ? 1.5 * Pi : Pi / 2.0;
        return p;
    }
    const double t = std::atan(std::fabs(im / re));
    if (re > 0.0)
        p.argument = im >= 0.0 ? t : 2.0 * Pi - t;
    else
        p.argument = im > 0.0 ? Pi - t : (im < 0.0 ? Pi + t : Pi);
    return p;
}

Harmonics HarmonicAnalysis(const HourSeries& x)
{
    Harmonics h;
    for (double v : x)
        h.mean += v;
    h.mean /= HoursPerDay;
    double a12 = 0.0, b12 = 0.0;
    for (int n = 1; n <= HarmonicCount; ++n) {
        double a = 0.0, b = 0.0;
        for (int j = 0; j < HoursPerDay; ++j) {
            a += x[j] * HourCos(n, j);
            b += x[j] * HourSin(n, j);
        }
        a /= 12.0;
        b /= 12.0;
        const Polar p = PolarForm(a, b);
        h.amplitude[n - 1] = p.modulus;
        h.phase[n - 1] = p.argument;
        a12 = a;
        b12 = b;
    }
    // The twelfth harmonic is cos(j pi) alone, and its coefficient counts once, not twice:
    // a_12 / 2 with its own sign (its sine part vanishes at whole hours).
    h.amplitude[HarmonicCount - 1] = std::sqrt(a12 * a12 / 4.0 + b12 * b12);
    h.phase[HarmonicCount - 1] = a12 > 0.0 ? 0.0 : Pi;
    return h;
}
