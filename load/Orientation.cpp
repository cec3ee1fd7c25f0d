#include "load/Orientation.h"

#include "load/SolarData.h"

namespace {

struct DirectionFacade
{
    const char* text;
    int facade;
};

// In the order the room editor lists them.
constexpr DirectionFacade Directions[] = {
    {"EAST", FacadeEast},           {"NORTHEAST", FacadeNorthEast}, {"NORTH", FacadeNorth},
    {"NORTHWEST", FacadeNorthWest}, {"WEST", FacadeWest},           {"SOUTHWEST", FacadeSouthWest},
    {"SOUTH", FacadeSouth},         {"SOUTHEAST", FacadeSouthEast},
};

} // namespace

int FacadeOfDirection(const QString& direction)
{
    for (const DirectionFacade& d : Directions)
        if (direction == QLatin1String(d.text))
            return d.facade;
    return Directions[0].facade;
}
