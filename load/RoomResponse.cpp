#include "load/RoomResponse.h"

#include <cmath>
#include <complex>

namespace {

struct GainCoefficients
{
    int type;
    double share[RoomSurfaceCount];
    double radiant;
    double convective;
};

constexpr GainCoefficients Coefficients[] = {
    {GainExteriorWall, {0.2, 0.2, 0.6, 0, 0}, 0.63, 0.37},
    {GainRoof, {0.35, 0, 0.5, 0.1, 0.05}, 0.84, 0.16},
    {GainLights, {0.35, 0, 0.5, 0.1, 0.05}, 0.67, 0.33},
    {GainPeople, {0.3, 0.1, 0.5, 0.05, 0.05}, 0.55, 0.45},
    {GainEquipment, {0.2, 0.25, 0.45, 0.05, 0.05}, 0.25, 0.75},
    {GainWindowConduction, {0.2, 0.15, 0.65, 0, 0}, 0.63, 0.37},
    {GainDirectSolar, {0.8, 0.05, 0.15, 0, 0}, 1, 0},
    {GainDiffuseSolar, {0.2, 0.15, 0.65, 0, 0}, 1, 0},
};

constexpr int MaxGainType = 12;

} // namespace

bool RoomResponse::Compute(int roomClass, int gainType)
{
    m_nRoomClass = roomClass;
    m_nGainType = gainType;
    if (roomClass < 0 || roomClass >= RoomClassCount)
        return false;
    const GainCoefficients* coefficients = nullptr;
    for (const GainCoefficients& c : Coefficients)
        if (c.type == gainType)
            coefficients = &c;
    if (!coefficients)
        return false;
    for (int k = 0; k < RoomSurfaceCount; ++k)
        m_dbShare[k] = coefficients->share[k];
    m_dbRadiant = coefficients->radiant;
    m_dbConvective = coefficients->convective;
    const RoomSurfaceData* surfaces = RoomResponseTable[roomClass];
    for (int n = 1; n <= HarmonicCount; ++n) {
        std::complex<double> z = m_dbConvective; // convective part: M = 1, phase 0
        for (int k = 0; k < RoomSurfaceCount; ++k)
            z += m_dbShare[k] * m_dbRadiant * std::polar(1.0, surfaces[k].phase[n - 1]) /
                 surfaces[k].magnitude[n - 1];
        const Polar p = PolarForm(z.real(), z.imag());
        m_dbResponseFactor[n - 1] = 1.0 / p.modulus;
        m_dbResponsePhase[n - 1] = p.argument;
    }
    for (int j = 0; j < HoursPerDay; ++j) {
        double w = 0.0;
        for (int k = 0; k < RoomSurfaceCount; ++k)
            w += m_dbShare[k] * surfaces[k].weight[j];
        m_dbWeight[j] = m_dbRadiant * w + (j == 0 ? m_dbConvective : 0.0);
    }
    return true;
}

const RoomResponse* RoomResponse::Find(int roomClass, int gainType)
{
    struct Cache
    {
        RoomResponse response[RoomClassCount][MaxGainType + 1];
        bool valid[RoomClassCount][MaxGainType + 1];
        Cache()
        {
            for (int c = 0; c < RoomClassCount; ++c)
                for (int t = 0; t <= MaxGainType; ++t)
                    valid[c][t] = response[c][t].Compute(c, t);
        }
    };
    static const Cache cache;
    if (roomClass < 0 || roomClass >= RoomClassCount || gainType < 0 || gainType > MaxGainType)
        return nullptr;
    return cache.valid[roomClass][gainType] ? &cache.response[roomClass][gainType] : nullptr;
}

HourSeries Respond(const Harmonics& h, const RoomResponse& r, const double* ratio,
                   const double* extraPhase)
{
    // cos(n tau pi/12 - delta) = cos(n tau pi/12) cos delta + sin(n tau pi/12) sin delta
    double c[HarmonicCount], s[HarmonicCount];
    for (int n = 1; n <= HarmonicCount; ++n) {
        const double amplitude = h.amplitude[n - 1] * r.Gain(n) * (ratio ? ratio[n - 1] : 1.0);
        const double delta =
            h.phase[n - 1] + (extraPhase ? extraPhase[n - 1] : 0.0) + r.m_dbResponsePhase[n - 1];
        c[n - 1] = amplitude * std::cos(delta);
        s[n - 1] = amplitude * std::sin(delta);
    }
    HourSeries out;
    for (int tau = 0; tau < HoursPerDay; ++tau) {
        double v = h.mean;
        for (int n = 1; n <= HarmonicCount; ++n)
            v += c[n - 1] * HourCos(n, tau) + s[n - 1] * HourSin(n, tau);
        out[tau] = v;
    }
    return out;
}

HourSeries Convolve(const HourSeries& gains, const RoomResponse& r)
{
    HourSeries out{};
    for (int h = 0; h < HoursPerDay; ++h) {
        const double g = gains[h];
        if (g == 0.0)
            continue;
        // Weight j lands on hour h + j, wrapping past midnight.
        for (int j = 0; j < HoursPerDay - h; ++j)
            out[h + j] += g * r.m_dbWeight[j];
        for (int j = HoursPerDay - h; j < HoursPerDay; ++j)
            out[h + j - HoursPerDay] += g * r.m_dbWeight[j];
    }
    return out;
}
