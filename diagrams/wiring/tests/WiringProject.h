#pragma once

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/framework/Container.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "project/tests/ProjectBuilder.h"

#include <gtest/gtest.h>

// A project in a temporary program folder and a room for its units; systems are built with
// indoor units in node-list order, as the piping editor appends them.
class WiringProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&host);
        room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
        room->m_szRoomNo = QStringLiteral("101");
    }

    // A system of that many indoor-unit nodes, numbered from 1; those whose place is in
    // `withoutUnit` have no unit.
    CUnitSystem* System(const QString& name, int indoor, const QList<int>& withoutUnit = {})
    {
        CUnitSystem* system = build::System(project, name);
        static_cast<COutUnitMap*>(build::Root(system))->m_nNo = 1;
        for (int i = 0; i < indoor; ++i) {
            auto node = std::make_unique<CInUnitMap>();
            node->m_nNo = i + 1;
            if (!withoutUnit.contains(i))
                node->m_pUnit = &build::Row(project, room, "2.8", name)->m_Unit;
            system->AddEquipment(std::move(node));
        }
        return system;
    }

    CInUnitMap* Indoor(CUnitSystem* system, int n) const
    {
        return static_cast<CInUnitMap*>(system->m_EquipmentAr[size_t(n) + 1].get());
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    FakeHost host;
    CProject project;
    CRoom* room = nullptr;
};

// And a wiring diagram on its own container.
class WiringDiagramProject : public WiringProject
{
protected:
    // The system's diagram laid out, refreshed and wired, as the page builds it.
    bool Draw(CUnitSystem* system)
    {
        diagram.SetSystem(system);
        diagram.LayoutUnits(project);
        diagram.RefreshUnits(project);
        return diagram.BuildWires(project);
    }

    CContainer container;
    CWiringDiagram diagram{container};
};
