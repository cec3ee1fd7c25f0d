#pragma once

#include "load/HourSeries.h"

// Facades of the design day: facade k faces k x 45° from south toward west.
constexpr int FacadeCount = 8;
enum Facade
{
    FacadeSouth,
    FacadeSouthWest,
    FacadeWest,
    FacadeNorthWest,
    FacadeNorth,
    FacadeNorthEast,
    FacadeEast,
    FacadeSouthEast
};

// The design day of the site: outdoor temperatures, sun position, irradiance on the eight
// facades and the horizontal, and the solar gain through standard glass. Read-only once built.
// Irradiances and gains in W/m², temperatures in °C, angles in radians.
class CSolarData
{
public:
    CSolarData(double latitude, double longitude, int clearness, double meanTemp, double maxTemp);

    double m_dbLatitude;
    double m_dbLongitude; // recorded only: the hours are solar hours
    int m_nClearness;
    double m_dbMeanTemp;
    double m_dbMaxTemp;
    HourSeries m_dbWallTotal[FacadeCount] = {};
    HourSeries m_dbWallDiffuse = {};
    HourSeries m_dbGlassDirect[FacadeCount] = {};
    HourSeries m_dbGlassDiffuse = {};
    HourSeries m_dbRoofTotal = {};
    HourSeries m_dbRoofDiffuse = {};
    HourSeries m_dbRoofGlassDirect = {};
    HourSeries m_dbRoofGlassDiffuse = {};
    HourSeries m_dbOutdoorTemp = {};
    double m_dbDeclination = 0.0;
    HourSeries m_dbHourAngle = {};
    HourSeries m_dbAltitude = {};
    HourSeries m_dbAzimuth = {}; // from south, positive toward west, in (-pi, pi]
    HourSeries m_dbDirectNormal = {};
    HourSeries m_dbGlobalHorizontal = {};

    // Facade k's azimuth, in (-pi, pi].
    static double FacadeAzimuth(int k);
    // Cosine of the angle between the sun's and facade k's azimuth at hour h; 0 when the sun
    // is behind the facade.
    double FacadeCosine(int k, int h) const;

private:
    void CalcOutdoorTemperatures();
    void CalcSolarPosition();
    void CalcSurfaceIrradiance();
};

// Transmittance and absorptance of standard glass at an incidence angle in degrees.
double GlassTransmittance(double degrees);
double GlassAbsorptance(double degrees);
