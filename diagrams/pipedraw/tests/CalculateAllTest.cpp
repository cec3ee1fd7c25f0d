#include "diagrams/pipedraw/CalculateAll.h"

#include "core/base/AppPaths.h"
#include "core/base/Translate.h"
#include "core/image/EmfToBmp.h"
#include "core/image/TwinsAhead.h"
#include "diagrams/pipedraw/tests/EditFixture.h"
#include "diagrams/piping/PipingCalculation.h"
#include "load/Room.h"
#include "project/Floor.h"
#include "selection/ui/manager/SystemManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <functional>
#include <set>

namespace {

// As the piping calculation ends: the drawing written, unless the table says not, the mark
// and the result lines.
void FinishCalculation(CUnitSystem& system, const std::set<QString>& failing,
                       const std::set<QString>& noDrawing)
{
    if (!noDrawing.count(system.m_szSystemName)) {
        QFile file(CPipingCalculation::ImagePath(system));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    system.m_bCalcPassed = failing.count(system.m_szSystemName) ? 0 : 1;
    system.m_ResultLines = QStringList{QStringLiteral("result of ") + system.m_szSystemName};
}

// Calculates by a table: each system's result, and whether its drawing gets written.
class TableHost : public ICalculateAllHost
{
public:
    bool Progress(const QString& text, int position, int count) override
    {
        progress << QStringLiteral("%1 %2/%3").arg(text).arg(position).arg(count);
        return position != cancelAt;
    }
    void Finish() override { ++finished; }
    void MakeCurrent(CUnitSystem& system) override { current = &system; }
    int CalculateCurrent() override
    {
        calculated << current->m_szSystemName;
        if (twinned.count(current->m_szSystemName)) {
            EXPECT_TRUE(WriteDrawingWithBmp(
                QSize(40, 30), [](QPainter& p) { p.drawLine(0, 0, 39, 29); },
                CPipingCalculation::ImagePath(*current)));
        }
        FinishCalculation(*current, failing, noDrawing);
        return current->m_bCalcPassed;
    }

    int cancelAt = -1;
    std::set<QString> failing, noDrawing;
    std::set<QString> twinned; // drawings written with their twin, as the calculation does
    CUnitSystem* current = nullptr;
    QStringList progress, calculated;
    int finished = 0;
};

// The system manager's side of the piping page: calculates the current system as the table
// host does, and records what the result panel is given.
class ManagerHost : public ISystemManagerHost
{
public:
    explicit ManagerHost(CProject& project) : m_project(project) {}
    int CalculateSystem(int resizePipes) override
    {
        CUnitSystem* current = m_project.CurrentSystem().Get();
        calculated << current->m_szSystemName;
        resizes << resizePipes;
        FinishCalculation(*current, {}, {});
        shownResult = current->m_ResultLines; // as the calculation shows it
        return current->m_bCalcPassed;
    }
    void ClearCalculationResult() override { shownResult.clear(); }
    void ShowCalculationResult(const QStringList& lines) override { shownResult = lines; }

    QStringList calculated, shownResult;
    QList<int> resizes;

private:
    CProject& m_project;
};

} // namespace

class CalculateAllTest : public EditFixture
{
protected:
    // The two ways every system is calculated: the pass before the wizard leaves the piping
    // step and the system manager's Calculate All.
    enum class Way
    {
        Pass,
        Manager,
    };
    struct Calculation
    {
        int result = 1; // the pass's; the manager's Calculate All answers nothing
        QStringList calculated;
        CUnitSystem* current = nullptr;
        QStringList shownResult; // the manager's result panel
    };
    Calculation CalculateAll(Way way, int method = 0)
    {
        Calculation done;
        if (way == Way::Pass) {
            TableHost host;
            done.result = CalculateAllSystems(project, host, method);
            done.calculated = host.calculated;
            done.current = host.current;
            EXPECT_EQ(host.finished, 1);
        } else {
            ManagerHost host(project);
            CSystemManager(project, host).CalculateAll();
            done.calculated = host.calculated;
            done.current = project.CurrentSystem().Get();
            done.shownResult = host.shownResult;
            // The user's own sizes stay.
            EXPECT_EQ(host.resizes, QList<int>(host.calculated.size(), 0));
        }
        return done;
    }
    // Three systems of two indoor units each, by load, none calculated, no drawing on disk.
    // Rooms: 101 for S1's first unit, 102 for S2's first, 103 shared by S2's second and S3's
    // first; S1's and S3's second units have none.
    void ThreeSystems()
    {
        project.DeleteAllUnitSystems();
        ClearProjectRows(project.m_RowList);
        project.m_nUnit = 0;
        project.m_nDrawMode = 0;
        CFloor* floor = project.Floors().empty() ? project.AddFloor() : project.Floors()[0].get();
        while (floor->Rooms().size() < 3)
            floor->AddRoom();
        for (int i = 0; i < 3; ++i)
            floor->Rooms()[size_t(i)]->m_szRoomNo = QStringLiteral("10%1").arg(i + 1);
        for (int i = 0; i < 3; ++i)
            Build(AddSystem(), "OU(J(I28, I56))");
        const auto& rows = project.m_RowList;
        for (const auto& [row, room] : {std::pair{0, 0}, {2, 1}, {3, 2}, {4, 2}})
            LinkRowToRoom(*rows[size_t(row)], floor->Rooms()[size_t(room)].get());
        project.RenumberUnitSystems(); // as every calculation does
        for (const auto& system : project.UnitSystems())
            QFile::remove(CPipingCalculation::ImagePath(*system));
    }
};

TEST_F(CalculateAllTest, EverySystemCountsAndTheProgressAlwaysCloses)
{
    struct Case
    {
        const char* name;
        int method;
        std::set<QString> failing, noDrawing;
        int cancelAt;
        bool unplacedRow;
        int result;
        std::vector<const char*> calculated;
        std::vector<const char*> messages;
    };
    const Case cases[] = {
        {"all pass", 0, {}, {}, -1, false, 1, {"S1", "S2", "S3"}, {}},
        {"the first fails, the last passes", 0, {"S1"}, {}, -1, false, 0, {"S1", "S2", "S3"}, {}},
        {"the middle fails", 1, {"S2"}, {}, -1, false, 0, {"S1", "S2", "S3"}, {}},
        {"cancelled at the second", 0, {}, {}, 2, false, 0, {"S1"}, {}},
        {"a drawing was not written",
         0,
         {},
         {"S2"},
         -1,
         false,
         0,
         {"S1", "S2", "S3"},
         {"S2system haven't finished piping drawing"}},
        {"a row not placed by load",
         0,
         {},
         {},
         -1,
         true,
         0,
         {"S1", "S2", "S3"},
         {"IU haven't been collocated fully"}},
        {"a row not placed, drawn directly", 1, {}, {}, -1, true, 1, {"S1", "S2", "S3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.DeleteAllUnitSystems();
        project.m_RowList.clear();
        SetMethod(c.method);
        for (int i = 0; i < 3; ++i) {
            CUnitSystem* system = AddSystem();
            Build(system, "OU(J(I28, I56))");
            system->m_szKeyName = QStringLiteral("System%1").arg(i + 1);
            QFile::remove(CPipingCalculation::ImagePath(*system));
        }
        if (c.unplacedRow)
            project.UnitSystems()[1]->m_SystemRows.append(project.m_RowList.front().get());
        user.messages.clear();
        TableHost host;
        host.failing = c.failing;
        host.noDrawing = c.noDrawing;
        host.cancelAt = c.cancelAt;

        EXPECT_EQ(CalculateAllSystems(project, host, c.method), c.result);
        EXPECT_EQ(host.calculated, Texts(c.calculated));
        EXPECT_EQ(user.messageTexts(), Texts(c.messages));
        EXPECT_EQ(host.finished, 1);
    }
}

// A system's twin is written while the next system is calculated: one that cannot take its
// place fails its system once all are through, with the message a drawing not written gives.
// That system keeps neither result nor mark, so the next pass calculates it again.
TEST_F(CalculateAllTest, ADrawingWhoseTwinCannotBeWrittenFailsItsSystem)
{
    ThreeSystems();
    CUnitSystem* second = project.UnitSystems()[1].get();
    const QString drawing = CPipingCalculation::ImagePath(*second);
    const QString twin = drawing.left(drawing.size() - 4) + QStringLiteral(".bmp");
    QDir(twin).removeRecursively();
    QFile::remove(twin);
    const auto pass = [&] {
        TableHost host;
        host.twinned = {"S2"};
        host.noDrawing = {"S2"}; // written with its twin instead
        return std::pair{CalculateAllSystems(project, host, 0), host.calculated};
    };
    {
        // A folder comes in the way of the twin after the drawing was painted.
        const TwinWritersHeld held([&] { ASSERT_TRUE(QDir().mkpath(twin)); });
        user.messages.clear();
        EXPECT_EQ(pass(), std::pair(0, QStringList{"S1", "S2", "S3"}));
    }
    EXPECT_EQ(
        user.messageTexts(),
        QStringList{QStringLiteral("The piping drawing could not be written to %1/result/image/%2.")
                        .arg(GetAppDirectory(), QFileInfo(drawing).fileName())});
    for (const auto& system : project.UnitSystems())
        EXPECT_EQ(system->m_bCalcPassed, system.get() == second ? 0 : 1)
            << system->m_szSystemName.toStdString();

    ASSERT_TRUE(QDir(twin).removeRecursively());
    user.messages.clear();
    EXPECT_EQ(pass(), std::pair(1, QStringList{"S2"}));
    EXPECT_EQ(user.messageTexts(), QStringList{});
    EXPECT_TRUE(QFileInfo(twin).isFile());
    EXPECT_EQ(second->m_bCalcPassed, 1);
}

TEST_F(CalculateAllTest, WithoutSystemsTheStepIsBlank)
{
    TableHost host;
    EXPECT_EQ(CalculateAllSystems(project, host, 0), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{"Current system is blank"});
    EXPECT_EQ(host.finished, 1);
}

TEST_F(CalculateAllTest, TheProgressNamesEachSystem)
{
    AddSystem();
    AddSystem();
    TableHost host;
    CalculateAllSystems(project, host, 1);
    EXPECT_EQ(host.progress, (QStringList{"Calculating: S1 1/2", "Calculating: S2 2/2"}));
}

// A second pass calculates only what changed since the first: an edit of what a system's
// calculation reads (its own data, rows, units, rooms and tree, the project's settings, the
// language, the method or its drawing on disk) calculates that system again, and no other.
// Project settings stay edited from case to case, so each edit changes its value.
TEST_F(CalculateAllTest, ASystemIsCalculatedAgainOnlyWhenWhatItReadsChanged)
{
    using Edit = std::function<void(CProject&, CUnitSystem & second)>;
    const auto all = Texts({"S1", "S2", "S3"});
    struct Case
    {
        const char* name;
        Edit edit;
        QStringList calculated;
        int result = 1;
        QStringList messages = {};
    };
    const Case cases[] = {
        {"nothing", [](CProject&, CUnitSystem&) {}, {}},
        {"a step reached", [](CProject& p, CUnitSystem&) { p.m_bResult = 1; }, {}},
        {"units", [](CProject& p, CUnitSystem&) { p.m_nUnit = 1; }, all},
        {"design temperature", [](CProject& p, CUnitSystem&) { p.m_dbCoolTemp += 1; }, all},
        {"outdoor design temperature", [](CProject& p, CUnitSystem&) { p.m_szSummeryDry += "1"; },
         all},
        {"the load method",
         [](CProject& p, CUnitSystem&) { p.m_nLoadCalculation = 1 - p.m_nLoadCalculation; }, all},
        {"the capacity labels",
         [](CProject& p, CUnitSystem&) { p.m_nLabelLoad = 1 - p.m_nLabelLoad; }, all},
        {"a unit's room's load, which no calculation reads",
         [](CProject& p, CUnitSystem&) { p.Floors()[0]->Rooms()[1]->m_szLoad += "1"; },
         {}},
        {"a room's number",
         [](CProject& p, CUnitSystem&) { p.Floors()[0]->Rooms()[1]->m_szRoomNo = "201"; },
         Texts({"S2"})},
        {"a shared room's number",
         [](CProject& p, CUnitSystem&) { p.Floors()[0]->Rooms()[2]->m_szRoomNo = "203"; },
         Texts({"S2", "S3"})},
        {"a room's wet bulb",
         [](CProject& p, CUnitSystem&) { p.Floors()[0]->Rooms()[1]->m_szWetTemp += "1"; },
         Texts({"S2"})},
        {"another system's unit put in a unit's room",
         [](CProject& p, CUnitSystem&) {
             LinkRowToRoom(*p.m_RowList[1], p.Floors()[0]->Rooms()[1].get());
         },
         Texts({"S1", "S2"})},
        {"the temperature of a row without a room",
         [](CProject& p, CUnitSystem&) { p.m_RowList[5]->m_szTemperature = "20"; }, Texts({"S3"})},
        {"an indoor unit's model",
         [](CProject&, CUnitSystem& s) { s.m_SystemRows[0]->m_Unit.m_szModel = "I71"; },
         Texts({"S2"})},
        {"an indoor unit's connection",
         [](CProject&, CUnitSystem& s) { s.m_SystemRows[1]->m_Unit.m_szGasSide = "@19.05"; },
         Texts({"S2"})},
        {"an indoor unit's fan speed",
         [](CProject&, CUnitSystem& s) { s.m_SystemRows[1]->m_Unit.m_nFanSpeed = 2; },
         Texts({"S2"})},
        {"a row moved to another system",
         [](CProject& p, CUnitSystem& s) {
             p.UnitSystems()[2]->m_SystemRows.append(s.m_SystemRows.takeLast());
         },
         Texts({"S2", "S3"}),
         0,
         {"IU haven't been collocated fully"}},
        {"the outdoor unit", [](CProject&, CUnitSystem& s) { s.m_OutUnit.m_szModel = "O-280"; },
         Texts({"S2"})},
        {"units' data texts the reports read, filled in by other pages",
         [](CProject&, CUnitSystem& s) {
             s.m_OutUnit.m_szPowerSupply = "380-415/3/50";
             s.m_SystemRows[0]->m_Unit.m_szPrice += "1";
             s.m_SystemRows[0]->m_Unit.m_szWeight += "1";
         },
         {}},
        {"the outdoor unit's module pipe",
         [](CProject&, CUnitSystem& s) { s.m_OutUnit.m_szModulePipeLength1 = "2.0"; },
         Texts({"S2"})},
        {"the system's water temperature",
         [](CProject&, CUnitSystem& s) { s.m_dbCoolInletWaterTempature = 30; }, Texts({"S2"})},
        {"a pipe length",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[1]->m_Pipe.m_dbLength = 7.5; },
         Texts({"S2"})},
        {"a pipe size",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[2]->m_Pipe.m_szGasPipe = "@15.88"; },
         Texts({"S2"})},
        {"a pipe's elbows",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[3]->m_Pipe.m_nBowCount = 2; },
         Texts({"S2"})},
        {"a unit's height",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[2]->m_Coordinate[2] = 4; }, Texts({"S2"})},
        {"a unit moved",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[2]->m_LeftPt += QPoint(40, 0); },
         Texts({"S2"})},
        {"the joint's outlets swapped",
         [](CProject&, CUnitSystem& s) {
             CEquipmentMap* joint = s.m_EquipmentAr[1].get();
             CEquipmentMap* right = joint->Child(CMP2Map::kRight);
             CEquipmentMap* left = joint->Child(CMP2Map::kLeft);
             joint->SetChild(CMP2Map::kRight, nullptr);
             joint->SetChild(CMP2Map::kLeft, right);
             joint->SetChild(CMP2Map::kRight, left);
         },
         Texts({"S2"})},
        {"the joint's model",
         [](CProject&, CUnitSystem& s) {
             static_cast<CBranchMap&>(*s.m_EquipmentAr[1]).m_szModel = "J-2";
         },
         Texts({"S2"})},
        {"a controller",
         [](CProject&, CUnitSystem& s) {
             static_cast<CInUnitMap&>(*s.m_EquipmentAr[2]).m_szControlModel = "W-1";
         },
         Texts({"S2"})},
        {"the drawing mode", [](CProject& p, CUnitSystem&) { p.m_nDrawMode = 1; }, all},
        {"the language", [](CProject&, CUnitSystem&) { SetTranslator({}); }, all},
        {"its drawing removed",
         [](CProject&, CUnitSystem& s) { QFile::remove(CPipingCalculation::ImagePath(s)); },
         Texts({"S2"})},
        {"its drawing written over",
         [](CProject&, CUnitSystem& s) {
             QFile file(CPipingCalculation::ImagePath(s));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("other");
         },
         Texts({"S2"})},
        {"its mark taken by a calculation of another system",
         [](CProject&, CUnitSystem& s) { s.m_bCalcPassed = 0; },
         {}},
        {"a failed calculation of it",
         [](CProject&, CUnitSystem& s) { CPipingCalculation(nullptr).CalculateSystem(&s, 0); },
         Texts({"S2"}),
         1,
         {"The largest number of indoor units of the outdoor unit O-224 cannot be read."}},
    };
    for (const Way way : {Way::Pass, Way::Manager})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (way == Way::Pass ? ", the pass" : ", the manager"));
            ThreeSystems();
            ASSERT_EQ(CalculateAll(way).calculated, all);

            user.messages.clear();
            c.edit(project, *project.UnitSystems()[1]);
            const Calculation second = CalculateAll(way);
            EXPECT_EQ(second.calculated, c.calculated);
            CUnitSystem* last = project.UnitSystems()[2].get();
            EXPECT_EQ(second.current, last); // the last ends current
            for (const auto& system : project.UnitSystems())
                EXPECT_EQ(system->m_bCalcPassed, 1) << system->m_szSystemName.toStdString();
            if (way == Way::Pass) {
                EXPECT_EQ(second.result, c.result);
                EXPECT_EQ(user.messageTexts(), c.messages);
            } else {
                EXPECT_EQ(second.shownResult, last->m_ResultLines);
            }
        }
}

// Both ways size the pipes again keeping the user's own sizes: a result of either stands for
// the other.
TEST_F(CalculateAllTest, AResultOfOneWayStandsForTheOther)
{
    const struct
    {
        const char* name;
        std::vector<Way> ways;
    } cases[] = {
        {"the pass twice", {Way::Pass, Way::Pass}},
        {"the manager twice", {Way::Manager, Way::Manager}},
        {"the manager after the pass", {Way::Pass, Way::Manager}},
        {"the pass after the manager", {Way::Manager, Way::Pass}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeSystems();
        Calculation last;
        for (const Way way : c.ways)
            last = CalculateAll(way);
        EXPECT_EQ(last.calculated, QStringList());
        EXPECT_EQ(last.current, project.UnitSystems()[2].get());
    }
}

TEST_F(CalculateAllTest, AChangedMethodCalculatesEverySystemAgain)
{
    for (int i = 0; i < 2; ++i)
        Build(AddSystem(), "OU(J(I28, I56))");
    TableHost first, second, third;
    CalculateAllSystems(project, first, 0);
    CalculateAllSystems(project, second, 0);
    SetMethod(1);
    CalculateAllSystems(project, third, 1);
    EXPECT_EQ(first.calculated, Texts({"S1", "S2"}));
    EXPECT_EQ(second.calculated, QStringList{});
    EXPECT_EQ(third.calculated, Texts({"S1", "S2"}));
}
