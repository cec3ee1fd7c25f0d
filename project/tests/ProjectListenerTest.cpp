#include "load/Room.h"
#include "project/Project.h"
#include "project/tests/ProjectBuilder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Holds a room and a floor as a page does, and forgets what the project frees.
class Holder : public IProjectListener
{
public:
    explicit Holder(CProject& project) : m_project(project) { project.AddListener(this); }
    ~Holder() override { m_project.RemoveListener(this); }

    void ProjectDeleting(const ProjectDeletion& what) override
    {
        if (what.Covers(room))
            room = nullptr;
        if (what.Covers(floor))
            floor = nullptr;
        ++told;
    }

    CRoom* room = nullptr;
    CFloor* floor = nullptr;
    int told = 0;

private:
    CProject& m_project;
};

// Floors 1 and 2 with two rooms each.
class ProjectListening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int f = 0; f < 2; ++f) {
            CFloor* floor = project.AddFloor();
            build::Room(floor, "a");
            build::Room(floor, "b");
        }
    }
    CFloor* floor(int i) const { return project.Floors()[i].get(); }
    CRoom* room(int f, int r) const { return floor(f)->Rooms()[r].get(); }

    CProject project;
};

} // namespace

TEST_F(ProjectListening, EveryDeletionReachesTheHoldersOfWhatGoes)
{
    struct Case
    {
        const char* what;
        std::function<void(CProject&)> act;
        bool roomGone, floorGone;
    };
    // The holder holds room 1001 and floor 1.
    const Case cases[] = {
        {"another room", [](CProject& p) { p.Floors()[0]->DeleteRoom("1002"); }, false, false},
        {"the room", [](CProject& p) { p.Floors()[0]->DeleteRoom("1001"); }, true, false},
        {"another floor", [](CProject& p) { p.DeleteFloor(p.Floors()[1]->m_szName); }, false,
         false},
        {"the floor, its rooms with it",
         [](CProject& p) { p.DeleteFloor(p.Floors()[0]->m_szName); }, true, true},
        {"a floor pasted over", [](CProject& p) { p.Floors()[0]->CopyFrom(*p.Floors()[1]); }, true,
         false},
        {"a new project", [](CProject& p) { p.Clear(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        SetUp();
        Holder holder(project);
        holder.room = room(0, 0);
        holder.floor = floor(0);
        c.act(project);
        EXPECT_EQ(holder.room == nullptr, c.roomGone);
        EXPECT_EQ(holder.floor == nullptr, c.floorGone);
    }
}

TEST_F(ProjectListening, AHolderThatLeftHearsNothing)
{
    auto holder = std::make_unique<Holder>(project);
    Holder* kept = holder.get();
    EXPECT_EQ(kept->told, 0);
    project.Floors()[0]->DeleteRoom("1001");
    EXPECT_EQ(kept->told, 1);
    holder.reset();
    project.Clear(); // would touch a freed holder
}
