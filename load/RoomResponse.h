#pragma once

#include "load/Harmonics.h"
#include "load/HourSeries.h"
#include "load/RoomResponseData.h"

// Gain types of the room response; other numbers have no coefficients.
enum GainType
{
    GainExteriorWall = 0,
    GainRoof = 1,
    GainLights = 2,
    GainPeople = 3,
    GainEquipment = 4,
    GainWindowConduction = 6,
    GainDirectSolar = 9,
    GainDiffuseSolar = 10,
};

// How the room turns one kind of gain into load: per harmonic the response Z_n (stored as
// 1/|Z_n| and arg Z_n) and the 24 hourly weights.
class RoomResponse
{
public:
    // False for a room class outside 0..2 or a gain type without coefficients.
    bool Compute(int roomClass, int gainType);

    // |Z_n| for n = 1..12 (index n - 1).
    double Gain(int n) const { return 1.0 / m_dbResponseFactor[n - 1]; }

    // The response of a class and gain type, computed once; null when Compute fails.
    static const RoomResponse* Find(int roomClass, int gainType);

    int m_nRoomClass = 0;
    int m_nGainType = 0;
    double m_dbResponseFactor[HarmonicCount] = {};
    double m_dbResponsePhase[HarmonicCount] = {};
    HourSeries m_dbWeight = {};
    double m_dbShare[RoomSurfaceCount] = {};
    double m_dbRadiant = 0.0;
    double m_dbConvective = 0.0;
};

// Applies a response to a harmonic series: the load of hour tau is
// mean + sum A_n |Z_n| cos(n tau pi/12 - phi_n - extra_n - arg Z_n), with extra_n an optional
// further delay per harmonic, and each harmonic optionally scaled by ratio_n.
HourSeries Respond(const Harmonics& h, const RoomResponse& r, const double* ratio = nullptr,
                   const double* extraPhase = nullptr);

// The hourly load of hourly gains g: L_tau = sum_h g_h w_((tau - h) mod 24).
HourSeries Convolve(const HourSeries& gains, const RoomResponse& r);
