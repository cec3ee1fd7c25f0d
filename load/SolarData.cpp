#include "load/SolarData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DiffuseGlassFactor = 0.8227472527472528; // glass factor at 45° incidence
constexpr double InwardShare = 8.7 / 27.3;                // of the heat absorbed in the glass

constexpr double DailyVariation[HoursPerDay] = {
    -0.26, -0.35, -0.38, -0.42, -0.45, -0.47, -0.41, -0.28, -0.12, 0.03,  0.16,  0.29,
    0.40,  0.48,  0.52,  0.51,  0.43,  0.39,  0.28,  0.14,  0.00,  -0.10, -0.17, -0.23};

constexpr int FactorPoints = 11;
constexpr double FactorAltitudes[FactorPoints] = {7, 10, 15, 20, 25, 30, 40, 50, 60, 75, 90};
// Per table row 0..6: direct then global factors. Rows 0 and 6 share the clearest line.
constexpr double ClearestDirect[FactorPoints] = {0.77, 0.90, 1.08, 1.20, 1.29, 1.35,
                                                 1.42, 1.47, 1.51, 1.53, 1.54};
constexpr double ClearestGlobal[FactorPoints] = {0.14, 0.22, 0.35, 0.49, 0.63, 0.77,
                                                 1.00, 1.23, 1.41, 1.58, 1.64};
struct FactorRow
{
    const double* direct;
    const double* global;
};
constexpr double Direct1[FactorPoints] = {0.17, 0.26, 0.41, 0.54, 0.63, 0.70,
                                          0.83, 0.94, 1.00, 1.04, 1.06};
constexpr double Global1[FactorPoints] = {0.07, 0.12, 0.22, 0.33, 0.45, 0.54,
                                          0.76, 0.99, 1.15, 1.29, 1.36};
constexpr double Direct2[FactorPoints] = {0.25, 0.38, 0.55, 0.67, 0.76, 0.84,
                                          0.98, 1.08, 1.13, 1.16, 1.17};
constexpr double Global2[FactorPoints] = {0.08, 0.15, 0.25, 0.37, 0.48, 0.59,
                                          0.83, 1.05, 1.21, 1.36, 1.41};
constexpr double Direct3[FactorPoints] = {0.35, 0.49, 0.67, 0.79, 0.88, 0.96,
                                          1.08, 1.16, 1.21, 1.25, 1.27};
constexpr double Global3[FactorPoints] = {0.10, 0.17, 0.28, 0.40, 0.51, 0.63,
                                          0.86, 1.08, 1.24, 1.41, 1.47};
constexpr double Direct4[FactorPoints] = {0.48, 0.63, 0.81, 0.93, 1.02, 1.10,
                                          1.21, 1.27, 1.32, 1.35, 1.37};
constexpr double Global4[FactorPoints] = {0.12, 0.19, 0.31, 0.43, 0.55, 0.68,
                                          0.93, 1.13, 1.30, 1.46, 1.53};
constexpr double Direct5[FactorPoints] = {0.61, 0.76, 0.93, 1.06, 1.15, 1.22,
                                          1.32, 1.37, 1.42, 1.44, 1.46};
constexpr double Global5[FactorPoints] = {0.13, 0.20, 0.32, 0.45, 0.59, 0.72,
                                          0.97, 1.17, 1.37, 1.52, 1.59};
constexpr FactorRow FactorRows[7] = {{ClearestDirect, ClearestGlobal},
                                     {Direct1, Global1},
                                     {Direct2, Global2},
                                     {Direct3, Global3},
                                     {Direct4, Global4},
                                     {Direct5, Global5},
                                     {ClearestDirect, ClearestGlobal}};

// Linear interpolation in the factor table; 0 at or below 6°, the first segment extended
// down to 6°.
double Factor(const double* values, double degrees)
{
    if (degrees <= 6.0)
        return 0.0;
    int i = 0;
    while (i < FactorPoints - 2 && degrees > FactorAltitudes[i + 1])
        ++i;
    const double x0 = FactorAltitudes[i], x1 = FactorAltitudes[i + 1];
    return values[i] + (values[i + 1] - values[i]) * (degrees - x0) / (x1 - x0);
}

struct GlassPoint
{
    double degrees, transmittance, absorptance;
};
constexpr GlassPoint GlassTable[] = {{0, 0.811, 0.117},  {15, 0.809, 0.119}, {30, 0.802, 0.124},
                                     {45, 0.781, 0.131}, {60, 0.713, 0.139}, {70, 0.595, 0.143},
                                     {80, 0.354, 0.139}, {90, 0, 0}};

double GlassFactor(double degrees, double GlassPoint::*value)
{
    if (degrees <= 0.0 || degrees > 90.0)
        return 0.0;
    int i = 0;
    while (degrees > GlassTable[i + 1].degrees)
        ++i;
    const GlassPoint& a = GlassTable[i];
    const GlassPoint& b = GlassTable[i + 1];
    return a.*value + (b.*value - a.*value) * (degrees - a.degrees) / (b.degrees - a.degrees);
}

double GlassGainFactor(double incidence)
{
    const double degrees = incidence * 180.0 / Pi;
    return GlassTransmittance(degrees) + GlassAbsorptance(degrees) * InwardShare;
}

} // namespace

double GlassTransmittance(double degrees)
{
    return GlassFactor(degrees, &GlassPoint::transmittance);
}

double GlassAbsorptance(double degrees)
{
    return GlassFactor(degrees, &GlassPoint::absorptance);
}

CSolarData::CSolarData(double latitude, double longitude, int clearness, double meanTemp,
                       double maxTemp)
    : m_dbLatitude(latitude), m_dbLongitude(longitude), m_nClearness(clearness),
      m_dbMeanTemp(meanTemp), m_dbMaxTemp(maxTemp)
{
    CalcOutdoorTemperatures();
    CalcSolarPosition();
    CalcSurfaceIrradiance();
}

double CSolarData::FacadeAzimuth(int k)
{
    double psi = k * Pi / 4.0;
    if (psi > Pi)
        psi -= 2.0 * Pi;
    return psi;
}

double CSolarData::FacadeCosine(int k, int h) const
{
    const double x = m_dbAzimuth[h] - FacadeAzimuth(k);
    const double ax = std::fabs(x);
    return ax < Pi / 2.0 || ax > 1.5 * Pi ? std::cos(x) : 0.0;
}

void CSolarData::CalcOutdoorTemperatures()
{
    for (int h = 0; h < HoursPerDay; ++h)
        m_dbOutdoorTemp[h] = m_dbMeanTemp + (m_dbMaxTemp - m_dbMeanTemp) * DailyVariation[h] / 0.52;
}

void CSolarData::CalcSolarPosition()
{
    const double degrees = 0.3622133 - 23.24763 * std::cos(3.6787960890285456) -
                           0.3368908 * std::cos(7.258228978057091) -
                           0.1852646 * std::cos(11.196824567085637);
    const double delta = degrees * 2.0 * Pi / 360.0;
    const double phi = m_dbLatitude * 2.0 * Pi / 360.0;
    m_dbDeclination = delta;
    const int row = std::clamp(7 - m_nClearness, 0, 6);
    for (int h = 0; h < HoursPerDay; ++h) {
        const double omega = h * 0.2617993877991494 - Pi;
        m_dbHourAngle[h] = omega;
        const double s =
            std::cos(delta) * std::cos(phi) * std::cos(omega) + std::sin(delta) * std::sin(phi);
        const double altitude = s >= 1.0 ? Pi / 2.0 : std::atan(s / std::sqrt(1.0 - s * s));
        m_dbAltitude[h] = altitude;
        const double cosAltitude = std::cos(altitude);
        double azimuth = 0.0;
        // With the sun in the zenith (latitude equal to declination, at noon) the azimuth is
        // undefined; 0 keeps every facade on the diffuse part alone.
        if (cosAltitude > 1e-9) {
            const double c = -(std::sin(delta) * std::cos(phi) -
                               std::sin(phi) * std::cos(delta) * std::cos(omega)) /
                             cosAltitude;
            const double m = std::sin(omega) * std::cos(delta) / cosAltitude;
            if (std::fabs(c) > 1e-12) {
                azimuth = std::atan(m / c);
                if (c < 0.0)
                    azimuth += m < 0.0 ? -Pi : Pi;
            } else {
                azimuth = m < 0.0 ? -Pi / 2.0 : Pi / 2.0;
            }
        }
        m_dbAzimuth[h] = azimuth;
        const double altitudeDegrees = altitude * 180.0 / Pi;
        m_dbDirectNormal[h] = Factor(FactorRows[row].direct, altitudeDegrees) * 1353.0 * 1.03 * 0.5;
        m_dbGlobalHorizontal[h] =
            Factor(FactorRows[row].global, altitudeDegrees) * 1353.0 * 1.03 * 0.5;
    }
}

void CSolarData::CalcSurfaceIrradiance()
{
    for (int h = 0; h < HoursPerDay; ++h) {
        const double IN = m_dbDirectNormal[h];
        const double G = m_dbGlobalHorizontal[h];
        const double beta = m_dbAltitude[h];
        const double Dv = 0.5 * (1.2 * G - IN * std::sin(beta));
        m_dbWallDiffuse[h] = Dv;
        for (int k = 0; k < FacadeCount; ++k) {
            const double ck = FacadeCosine(k, h);
            const double beam = IN * std::cos(beta) * ck;
            m_dbWallTotal[k][h] = beam + Dv;
            const double u = std::fabs(std::cos(beta) * ck);
            const double incidence = u == 0.0 ? Pi / 2.0 : std::atan(std::sqrt(1.0 - u * u) / u);
            m_dbGlassDirect[k][h] = GlassGainFactor(incidence) * beam;
        }
        m_dbGlassDiffuse[h] = Dv * DiffuseGlassFactor;
        m_dbRoofTotal[h] = G;
        const double Dh = G - IN * std::sin(beta);
        m_dbRoofDiffuse[h] = Dh;
        m_dbRoofGlassDirect[h] = GlassGainFactor(Pi / 2.0 - beta) * IN * std::sin(beta);
        m_dbRoofGlassDiffuse[h] = Dh * DiffuseGlassFactor;
    }
}
