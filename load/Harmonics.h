#pragma once

#include "load/HourSeries.h"

#include <array>

constexpr int HarmonicCount = 12;

// Modulus and argument (in [0, 2 pi)) of a complex number; arguments below 1e-10 in both
// parts count as 0.
struct Polar
{
    double modulus = 0.0;
    double argument = 0.0;
};
Polar PolarForm(double re, double im);

// A 24-hour series as its mean and harmonics n = 1..12:
// x_j ~ mean + sum A_n cos(n j pi/12 - phi_n).
struct Harmonics
{
    double mean = 0.0;
    std::array<double, HarmonicCount> amplitude{};
    std::array<double, HarmonicCount> phase{};
};
Harmonics HarmonicAnalysis(const HourSeries& x);

// cos and sin of m pi/12 for m = 0..23.
inline constexpr double HourCosTable[HoursPerDay] = {1.0,
                                                     0.9659258262890683,
                                                     0.8660254037844387,
                                                     0.7071067811865476,
                                                     0.5000000000000001,
                                                     0.25881904510252074,
                                                     6.123233995736766e-17,
                                                     -0.25881904510252063,
                                                     -0.4999999999999998,
                                                     -0.7071067811865475,
                                                     -0.8660254037844387,
                                                     -0.9659258262890682,
                                                     -1.0,
                                                     -0.9659258262890683,
                                                     -0.8660254037844388,
                                                     -0.7071067811865479,
                                                     -0.5000000000000004,
                                                     -0.25881904510252063,
                                                     -1.8369701987210297e-16,
                                                     0.2588190451025203,
                                                     0.5000000000000001,
                                                     0.7071067811865474,
                                                     0.8660254037844384,
                                                     0.9659258262890681};
inline constexpr double HourSinTable[HoursPerDay] = {0.0,
                                                     0.25881904510252074,
                                                     0.49999999999999994,
                                                     0.7071067811865475,
                                                     0.8660254037844386,
                                                     0.9659258262890683,
                                                     1.0,
                                                     0.9659258262890683,
                                                     0.8660254037844387,
                                                     0.7071067811865476,
                                                     0.49999999999999994,
                                                     0.258819045102521,
                                                     1.2246467991473532e-16,
                                                     -0.2588190451025208,
                                                     -0.4999999999999997,
                                                     -0.7071067811865471,
                                                     -0.8660254037844384,
                                                     -0.9659258262890683,
                                                     -1.0,
                                                     -0.9659258262890684,
                                                     -0.8660254037844386,
                                                     -0.7071067811865477,
                                                     -0.5000000000000004,
                                                     -0.25881904510252157};

// cos and sin of n j pi/12 for n, j >= 0.
inline double HourCos(int n, int j)
{
    return HourCosTable[(n * j) % HoursPerDay];
}
inline double HourSin(int n, int j)
{
    return HourSinTable[(n * j) % HoursPerDay];
}
