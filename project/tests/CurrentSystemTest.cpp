#include "core/testing/InteractionRecorder.h"
#include "project/tests/ProjectBuilder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A project with two systems, the first of them current, and a record of what the holder
// told its listeners.
class CurrentSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&host);
        first = build::System(project, QStringLiteral("S1"));
        second = build::System(project, QStringLiteral("S2"));
        ASSERT_TRUE(project.CurrentSystem().Set(first));
        QObject::connect(&project.CurrentSystem(), &CCurrentSystem::changed,
                         [this](CUnitSystem* system) { told.push_back(system); });
    }

    InteractionRecorder user;
    FakeHost host;
    CProject project;
    CUnitSystem* first = nullptr;
    CUnitSystem* second = nullptr;
    std::vector<CUnitSystem*> told;
};

struct Removal
{
    const char* what;
    std::function<void(CProject&, CUnitSystem* first, CUnitSystem* second)> act;
    bool forgotten; // the current system (the first) is none afterwards
};

TEST_F(CurrentSystem, EveryWayOfFreeingTheSystemEmptiesTheHolderFirst)
{
    const Removal removals[] = {
        {"delete the current system",
         [](CProject& p, CUnitSystem* a, CUnitSystem*) { p.DeleteUnitSystem(a); }, true},
        {"delete another system",
         [](CProject& p, CUnitSystem*, CUnitSystem* b) { p.DeleteUnitSystem(b); }, false},
        {"delete a system the project does not hold",
         [](CProject& p, CUnitSystem*, CUnitSystem*) {
             CUnitSystem stranger(2);
             p.DeleteUnitSystem(&stranger);
         },
         false},
        {"delete every system",
         [](CProject& p, CUnitSystem*, CUnitSystem*) { p.DeleteAllUnitSystems(); }, true},
        {"clear the project", [](CProject& p, CUnitSystem*, CUnitSystem*) { p.Clear(); }, true},
        {"read a project file",
         [](CProject& p, CUnitSystem*, CUnitSystem*) {
             CIDPEx tree;
             p.WriteTree(tree);
             p.ReadTree(tree);
         },
         true},
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.what);
        if (project.UnitSystems().size() < 2) {
            project.DeleteAllUnitSystems();
            first = build::System(project, QStringLiteral("S1"));
            second = build::System(project, QStringLiteral("S2"));
        }
        ASSERT_TRUE(project.CurrentSystem().Set(first));
        told.clear();
        // A listener told of the change still finds the system whole in the project.
        const auto probe = QObject::connect(
            &project.CurrentSystem(), &CCurrentSystem::changed, [this](CUnitSystem*) {
                const auto& held = project.UnitSystems();
                EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                                        [this](const auto& s) { return s.get() == first; }));
            });
        removal.act(project, first, second);
        QObject::disconnect(probe);
        if (removal.forgotten) {
            EXPECT_EQ(project.CurrentSystem().Get(), nullptr);
            EXPECT_EQ(told, std::vector<CUnitSystem*>{nullptr});
        } else {
            EXPECT_EQ(project.CurrentSystem().Get(), first);
            EXPECT_TRUE(told.empty());
        }
    }
}

TEST_F(CurrentSystem, OnlyASystemOfTheProjectBecomesCurrent)
{
    CUnitSystem stranger(2);
    EXPECT_FALSE(project.CurrentSystem().Set(&stranger));
    EXPECT_EQ(project.CurrentSystem().Get(), first);

    EXPECT_TRUE(project.CurrentSystem().Set(second));
    EXPECT_TRUE(project.CurrentSystem().Set(second)); // no change, nobody told again
    EXPECT_TRUE(project.CurrentSystem().Set(nullptr));
    EXPECT_EQ(told, (std::vector<CUnitSystem*>{second, nullptr}));
}

TEST(CurrentSystemLifetime, AProjectGoingAwayTellsNobody)
{
    int told = 0;
    QObject listener;
    {
        CProject project;
        CUnitSystem* system = build::System(project, QStringLiteral("S1"));
        project.CurrentSystem().Set(system);
        QObject::connect(&project.CurrentSystem(), &CCurrentSystem::changed, &listener,
                         [&told](CUnitSystem*) { ++told; });
    }
    EXPECT_EQ(told, 0);
}

} // namespace
