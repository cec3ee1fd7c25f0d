#pragma once

#include "core/services/Units.h"
#include "core/testing/InteractionRecorder.h"
#include "load/Room.h"
#include "project/Project.h"

#include <gtest/gtest.h>

// A project installed for the test, its power unit W unless a test chooses another, and a
// recorder in place of the user.
class LoadUiFixture : public ::testing::Test
{
protected:
    LoadUiFixture()
    {
        project.m_nUnitIndex = 1;
        SetUnitChoiceSource([this] { return UnitChoice{project.m_nUnit, project.m_nUnitIndex}; });
    }
    ~LoadUiFixture() override { SetUnitChoiceSource({}); }

    // Floors 1 .. floors with `rooms` rooms each, named after their numbers.
    void buildBuilding(int floors, int rooms)
    {
        for (int f = 0; f < floors; ++f) {
            CFloor* floor = project.AddFloor();
            for (int r = 0; r < rooms; ++r)
                floor->AddRoom()->m_szRoomName =
                    QStringLiteral("R%1").arg(floor->m_nFloorNo * 1000 + r + 1);
        }
    }
    CFloor* floor(int i) const { return project.Floors()[i].get(); }
    CRoom* room(int f, int r) const { return floor(f)->Rooms()[r].get(); }

    CProject project;
    InteractionRecorder user;
};
