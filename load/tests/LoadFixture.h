#pragma once

#include "load/LoadProject.h"
#include "load/Room.h"

#include <gtest/gtest.h>

// A project with the default design data, calculating from load items, installed for the
// test; and a room of 20 m² x 3 m at 26 °C / 19.5 °C.
class LoadFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.m_nLoadCalculation = 0;
        SetLoadProject(&project);
        room.m_szArea = QStringLiteral("20");
        room.m_szDryTemp = QStringLiteral("26");
        room.m_szWetTemp = QStringLiteral("19.5");
    }
    void TearDown() override { SetLoadProject(nullptr); }

    template <typename Item> Item* Add()
    {
        return static_cast<Item*>(room.AddItem(std::make_unique<Item>()));
    }

    CLoadDesignData project;
    CRoom room;
};
