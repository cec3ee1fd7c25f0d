#pragma once

#include "load/HourSeries.h"
#include "load/SolarData.h"
#include "load/WallStructure.h"

// The heat-transfer kernels of one calculation: each turns the design day or hourly gains into
// a 24-hour cooling load in W, through the room response of the object's room class.
class CCalculationFunction
{
public:
    CCalculationFunction(int roomClass, const CSolarData* solarData)
        : m_nRoomClass(roomClass), m_pSolarData(solarData)
    {}
    virtual ~CCalculationFunction() = default;

    // Walls and roofs need at least 3 layers; with fewer the profile is left as it is.
    void CalcWallCoolLoad(HourSeries& load, int facade, double area, double roomTemp,
                          double absorptance, double k, const WallLayers& layers) const;
    // Scaled by the roof's own heat-transfer coefficient k, as walls are.
    void CalcRoofCoolLoad(HourSeries& load, double area, double roomTemp, double absorptance,
                          double k, const WallLayers& layers) const;
    void CalcWindowConductionLoad(HourSeries& load, double area, double k, double roomTemp) const;
    // Solar load through standard glass of a window H x W; the shading dimensions (overhang
    // and fin depths) are not modelled and must be 0.
    void CalcWindowSolarLoad(HourSeries& load, int facade, double height, double width) const;
    void CalcLightCoolLoad(HourSeries& load, const HourSeries& gains) const;
    void CalcEquipmentCoolLoad(HourSeries& load, const HourSeries& gains) const;
    void CalcPeopleCoolLoad(HourSeries& load, const HourSeries& gains) const;

    int m_nRoomClass;
    const CSolarData* m_pSolarData; // not owned

private:
    bool EnvelopeLoad(HourSeries& load, const HourSeries& solAir, int gainType, double factor,
                      double roomTemp, const WallLayers& layers) const;
    void InternalLoad(HourSeries& load, const HourSeries& gains, int gainType) const;
};
