#pragma once

#include "load/HourSeries.h"
#include "load/WallStructure.h"

#include <array>
#include <string>
#include <vector>

// An outside reference for the load kernels, computed in the time domain and sharing no code
// with them: heat conduction through layered slabs by finite differences (implicit, a few
// millimetres and one minute per step), run day after day until the day repeats, and a room
// whose five surfaces absorb the radiant part of each gain, store it in their construction and
// give it to the room air by a surface coefficient, while the convective part reaches the air
// at once. The room air is held at its design temperature, so what reaches it is the cooling
// load.
namespace reference {

constexpr int StepsPerHour = 60;
constexpr int StepsPerDay = HoursPerDay * StepsPerHour;

// One day of a periodic quantity, one value per time step (at the step's middle).
using Day = std::vector<double>;

// Hourly values as a smooth periodic signal: their trigonometric interpolation, the reading of
// outdoor temperatures and irradiance that a harmonic method makes.
Day Smooth(const HourSeries& hourly);
// Hourly values held through each hour: scheduled gains of people, lights and equipment.
Day Held(const HourSeries& hourly);

// A series of hours or steps times a factor, and the sum of two.
template <typename Series> Series Scaled(Series s, double factor)
{
    for (double& v : s)
        v *= factor;
    return s;
}
template <typename Series> Series Plus(Series a, const Series& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

struct Layer
{
    double thickness;    // m
    double conductivity; // W/mK
    double density;      // kg/m³
    double specificHeat; // J/kgK
};

// The structure's steady heat transfer coefficient, surfaces included, W/m²K.
double SteadyTransmittance(const WallLayers& layers);

// Heat flow into the room through 1 m² of the structure (W/m²), its inner surface held at the
// room temperature through the inner surface coefficient and its outer surface in the given
// outside temperature (sol-air) through the outer one. The first and last of the layers are
// the surfaces, as the project's wall structure lists them.
Day WallHeatGain(const WallLayers& layers, const Day& outside, double roomTemp);

// Shares of the radiant part of a gain among the surfaces: floor, ceiling, walls, partitions,
// furnishings.
using Shares = std::array<double, 5>;

// A gain of one kind: the convective fraction, the radiant fraction and its shares.
struct GainKind
{
    double convective;
    double radiant;
    Shares shares;
};

// The kinds of gain a room tells apart.
extern const GainKind ExteriorWall, Roof, Lights, People, Equipment, WindowConduction, DirectSolar,
    DiffuseSolar;

// A medium-weight room: timber floor, concrete ceiling, brick walls, gypsum partitions and
// timber furnishings, all with one surface coefficient.
class Room
{
public:
    void Add(const Day& gain, const GainKind& kind);
    // The heat reaching the room air at the hours 0 to 23, W.
    HourSeries Load() const;

private:
    Day m_convective = Day(StepsPerDay, 0.0);
    std::array<Day, 5> m_absorbed = {Day(StepsPerDay, 0.0), Day(StepsPerDay, 0.0),
                                     Day(StepsPerDay, 0.0), Day(StepsPerDay, 0.0),
                                     Day(StepsPerDay, 0.0)};
};

// Expects a 24-hour profile like the reference's: the daily mean within 1 %, and each hour's
// departure from the mean within the given share of the reference's largest departure.
void ExpectLike(const HourSeries& got, const HourSeries& want, double share,
                const std::string& what);

} // namespace reference
