// Wall, roof and window items against the time-domain reference of load/testing: the harmonic
// kernels with their room response must give the loads that conduction through the layers and
// the room's surfaces give.
#include "load/LoadItems.h"
#include "load/testing/ReferenceLoads.h"
#include "load/tests/LoadFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace reference;

class ReferenceLoads : public LoadFixture
{
protected:
    void SetUp() override
    {
        LoadFixture::SetUp();
        // A design day whose outdoor temperature swings, 28 to 35 °C.
        project.m_pSolarData = std::make_unique<CSolarData>(23, 113, 4, 31.5, 35.0);
    }
    const CSolarData& DesignDay() const { return *project.SolarData(); }
};

struct NamedWall
{
    const char* name;
    WallLayers layers;
};

TEST_F(ReferenceLoads, WallsAndRoofsFollowConductionThroughTheirLayersAndTheRoom)
{
    const NamedWall structures[] = {
        {"brick", DefaultWallStructure()},
        {"light", {{0, 8.7, 0, 0, 1}, {0.05, 0.04, 30, 1.4, 1}, {0, 18.3, 0, 0, 1}}},
        {"concrete", {{0, 8.7, 0, 0, 1}, {0.2, 1.74, 2500, 0.92, 1}, {0, 18.3, 0, 0, 1}}},
    };
    struct Side
    {
        const char* direction; // null: the roof
        int facade;
    };
    const Side sides[] = {
        {"EAST", FacadeEast}, {"WEST", FacadeWest}, {"SOUTH", FacadeSouth}, {nullptr, 0}};
    for (const NamedWall& structure : structures) {
        project.m_WallAr = structure.layers;
        const double outer = structure.layers.back().m_dbConductivity;
        for (const Side& side : sides) {
            CParameterBase* item;
            HourSeries solAir;
            if (side.direction) {
                auto* wall = Add<CParameterWall>();
                wall->m_szArea = QStringLiteral("12");
                wall->m_szK = QStringLiteral("0.8");
                wall->m_szDirection = QString::fromLatin1(side.direction);
                item = wall;
                for (int h = 0; h < HoursPerDay; ++h)
                    solAir[h] = DesignDay().m_dbOutdoorTemp[h] +
                                0.87 * DesignDay().m_dbWallTotal[side.facade][h] / outer;
            } else {
                auto* roof = Add<CParameterRoof>();
                roof->m_szArea = QStringLiteral("12");
                roof->m_szK = QStringLiteral("0.8");
                item = roof;
                // The sky takes 3 K off the sun's warming of the roof.
                for (int h = 0; h < HoursPerDay; ++h)
                    solAir[h] = DesignDay().m_dbOutdoorTemp[h] +
                                0.87 * DesignDay().m_dbRoofTotal[h] / outer - 3.0;
            }
            item->Calculate();
            Room room;
            room.Add(Scaled(WallHeatGain(structure.layers, Smooth(solAir), 26.0),
                            12 * 0.8 / SteadyTransmittance(structure.layers)),
                     side.direction ? ExteriorWall : Roof);
            ExpectLike(item->m_dbCoolLoad, room.Load(), 0.03,
                       std::string(structure.name) + " " +
                           (side.direction ? side.direction : "roof"));
        }
    }
}

TEST_F(ReferenceLoads, WindowsFollowTheSunAndTheRoom)
{
    const std::pair<const char*, int> facades[] = {{"EAST", FacadeEast},
                                                   {"WEST", FacadeWest},
                                                   {"SOUTHWEST", FacadeSouthWest},
                                                   {"NORTH", FacadeNorth}};
    for (const auto& [direction, facade] : facades) {
        auto* window = Add<CParameterWindow>();
        window->m_szArea = QStringLiteral("2.4");
        window->m_szK = QStringLiteral("5.8");
        window->m_szDirection = QString::fromLatin1(direction);
        window->m_szInShadeCo = QStringLiteral("0.7");
        window->Calculate();

        // Conduction through the glass, and the sun through it: the direct gain through the
        // whole window while the sun is on it, the diffuse gain always.
        Room room;
        HourSeries difference;
        for (int h = 0; h < HoursPerDay; ++h)
            difference[h] = DesignDay().m_dbOutdoorTemp[h] - 26.0;
        room.Add(Scaled(Smooth(difference), 2.4 * 5.8), WindowConduction);
        room.Add(Scaled(Smooth(DesignDay().m_dbGlassDirect[facade]), 2.4 * 0.7), DirectSolar);
        room.Add(Scaled(Smooth(DesignDay().m_dbGlassDiffuse), 2.4 * 0.7), DiffuseSolar);
        ExpectLike(window->m_dbCoolLoad, room.Load(), 0.03, direction);
    }
}

} // namespace
