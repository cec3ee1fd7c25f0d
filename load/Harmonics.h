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

// cos and sin of n j pi/12, for n = 0..24 and j = 0..23, from a table.
double HourCos(int n, int j);
double HourSin(int n, int j);
