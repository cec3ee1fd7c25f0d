#include "load/CalculationFunction.h"

#include "load/RoomResponse.h"

#include <cmath>

namespace {

// A facade number outside 0..7 counts as facade 0.
int ValidFacade(int facade)
{
    return facade >= 0 && facade < FacadeCount ? facade : 0;
}

// The structure's response, kept for the last layers asked for: every wall and roof of a
// project shares one structure.
const WallResponse& CachedWallTransfer(const WallLayers& layers)
{
    thread_local WallLayers lastLayers;
    thread_local WallResponse lastResponse;
    if (layers != lastLayers || lastLayers.empty()) {
        lastResponse = WallTransfer(layers);
        lastLayers = layers;
    }
    return lastResponse;
}

} // namespace

bool CCalculationFunction::EnvelopeLoad(HourSeries& load, const HourSeries& solAir, int gainType,
                                        double factor, double roomTemp,
                                        const WallLayers& layers) const
{
    const RoomResponse* response = RoomResponse::Find(m_nRoomClass, gainType);
    if (!response)
        return false;
    const WallResponse& wall = CachedWallTransfer(layers);
    const HourSeries responded =
        Respond(HarmonicAnalysis(solAir), *response, wall.ratio.data(), wall.phase.data());
    for (int tau = 0; tau < HoursPerDay; ++tau)
        load[tau] = factor * (responded[tau] - roomTemp);
    return true;
}

void CCalculationFunction::CalcWallCoolLoad(HourSeries& load, int facade, double area,
                                            double roomTemp, double absorptance, double k,
                                            const WallLayers& layers) const
{
    if (layers.size() < 3 || !m_pSolarData)
        return;
    const HourSeries& irradiance = m_pSolarData->m_dbWallTotal[ValidFacade(facade)];
    const double alphaLast = layers.back().m_dbConductivity;
    HourSeries solAir;
    for (int h = 0; h < HoursPerDay; ++h)
        solAir[h] = m_pSolarData->m_dbOutdoorTemp[h] + absorptance * irradiance[h] / alphaLast;
    EnvelopeLoad(load, solAir, GainExteriorWall, area * k, roomTemp, layers);
}

void CCalculationFunction::CalcRoofCoolLoad(HourSeries& load, double area, double roomTemp,
                                            double absorptance, double k,
                                            const WallLayers& layers) const
{
    if (layers.size() < 3 || !m_pSolarData)
        return;
    const double alphaLast = layers.back().m_dbConductivity;
    HourSeries solAir;
    for (int h = 0; h < HoursPerDay; ++h)
        solAir[h] = m_pSolarData->m_dbOutdoorTemp[h] +
                    absorptance * m_pSolarData->m_dbRoofTotal[h] / alphaLast - 3.0;
    EnvelopeLoad(load, solAir, GainRoof, area * k, roomTemp, layers);
}

void CCalculationFunction::CalcWindowConductionLoad(HourSeries& load, double area, double k,
                                                    double roomTemp) const
{
    const RoomResponse* response = RoomResponse::Find(m_nRoomClass, GainWindowConduction);
    if (!response || !m_pSolarData)
        return;
    const HourSeries responded =
        Respond(HarmonicAnalysis(m_pSolarData->m_dbOutdoorTemp), *response);
    for (int tau = 0; tau < HoursPerDay; ++tau)
        load[tau] = area * k * (responded[tau] - roomTemp);
}

void CCalculationFunction::CalcWindowSolarLoad(HourSeries& load, int facade, double height,
                                               double width) const
{
    const RoomResponse* direct = RoomResponse::Find(m_nRoomClass, GainDirectSolar);
    const RoomResponse* diffuse = RoomResponse::Find(m_nRoomClass, GainDiffuseSolar);
    if (!direct || !diffuse || !m_pSolarData)
        return;
    const int k = ValidFacade(facade);
    const double area = height * width;
    // The sunlit part of the window lets the direct sun in while it shines; the room gives back
    // what it stored of it after the sun has left the facade. So the sunlit area weighs the
    // gain, before the room responds, not the responded load. Diffuse light enters through
    // the whole window, sunlit or shaded.
    HourSeries directGain;
    for (int h = 0; h < HoursPerDay; ++h) {
        const bool sunlit =
            m_pSolarData->m_dbAltitude[h] > 0.0 && m_pSolarData->FacadeCosine(k, h) != 0.0;
        directGain[h] = m_pSolarData->m_dbGlassDirect[k][h] * (sunlit ? area : 0.0);
    }
    const HourSeries D = Respond(HarmonicAnalysis(directGain), *direct);
    const HourSeries F = Respond(HarmonicAnalysis(m_pSolarData->m_dbGlassDiffuse), *diffuse);
    for (int tau = 0; tau < HoursPerDay; ++tau)
        load[tau] = D[tau] + F[tau] * area;
}

void CCalculationFunction::InternalLoad(HourSeries& load, const HourSeries& gains,
                                        int gainType) const
{
    const RoomResponse* response = RoomResponse::Find(m_nRoomClass, gainType);
    if (response)
        load = Convolve(gains, *response);
}

void CCalculationFunction::CalcLightCoolLoad(HourSeries& load, const HourSeries& gains) const
{
    InternalLoad(load, gains, GainLights);
}

void CCalculationFunction::CalcEquipmentCoolLoad(HourSeries& load, const HourSeries& gains) const
{
    InternalLoad(load, gains, GainEquipment);
}

void CCalculationFunction::CalcPeopleCoolLoad(HourSeries& load, const HourSeries& gains) const
{
    InternalLoad(load, gains, GainPeople);
}
