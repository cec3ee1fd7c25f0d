#include "diagrams/pipedraw/CalculateAll.h"

#include "core/base/Translate.h"
#include "diagrams/pipedraw/tests/EditFixture.h"
#include "diagrams/piping/PipingCalculation.h"
#include "load/Room.h"
#include "project/Floor.h"

#include <QFile>
#include <functional>
#include <set>

namespace {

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
        if (!noDrawing.count(current->m_szSystemName)) {
            QFile file(CPipingCalculation::ImagePath(*current));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // As the piping calculation marks the system.
        current->m_bCalcPassed = failing.count(current->m_szSystemName) ? 0 : 1;
        return current->m_bCalcPassed;
    }

    int cancelAt = -1;
    std::set<QString> failing, noDrawing;
    CUnitSystem* current = nullptr;
    QStringList progress, calculated;
    int finished = 0;
};

} // namespace

class CalculateAllTest : public EditFixture
{};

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

// A second pass calculates only what changed since the first: every edit a page allows reaches
// the project as saved, the language, the method or the drawing on disk, and a system whose
// result no longer stands is calculated again.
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
        {"a room's load",
         [](CProject& p, CUnitSystem&) { p.Floors()[0]->Rooms()[0]->m_szLoad = "3000"; }, all},
        {"an indoor unit's model",
         [](CProject&, CUnitSystem& s) { s.m_SystemRows[0]->m_Unit.m_szModel = "I71"; }, all},
        {"a row moved to another system",
         [](CProject& p, CUnitSystem& s) {
             p.UnitSystems()[2]->m_SystemRows.append(s.m_SystemRows.takeLast());
         },
         all,
         0,
         {"IU haven't been collocated fully"}},
        {"the outdoor unit", [](CProject&, CUnitSystem& s) { s.m_OutUnit.m_szModel = "O-280"; },
         all},
        {"a pipe length",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[1]->m_Pipe.m_dbLength = 7.5; }, all},
        {"a pipe size",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[2]->m_Pipe.m_szGasPipe = "@15.88"; }, all},
        {"a unit's height",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[2]->m_Coordinate[2] = 4; }, all},
        {"a unit moved",
         [](CProject&, CUnitSystem& s) { s.m_EquipmentAr[2]->m_LeftPt += QPoint(40, 0); }, all},
        {"a controller",
         [](CProject&, CUnitSystem& s) {
             static_cast<CInUnitMap&>(*s.m_EquipmentAr[2]).m_szControlModel = "W-1";
         },
         all},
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
         all,
         1,
         {"The largest number of indoor units of the outdoor unit O-224 cannot be read."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.DeleteAllUnitSystems();
        project.m_RowList.clear();
        project.m_nUnit = 0;
        project.m_nDrawMode = 0;
        if (project.Floors().empty())
            project.AddFloor()->AddRoom();
        for (int i = 0; i < 3; ++i) {
            CUnitSystem* system = AddSystem();
            Build(system, "OU(J(I28, I56))");
        }
        project.RenumberUnitSystems(); // as every calculation does
        for (const auto& system : project.UnitSystems())
            QFile::remove(CPipingCalculation::ImagePath(*system));
        TableHost first;
        ASSERT_EQ(CalculateAllSystems(project, first, 0), 1);
        ASSERT_EQ(first.calculated, all);

        user.messages.clear();
        c.edit(project, *project.UnitSystems()[1]);
        TableHost second;
        EXPECT_EQ(CalculateAllSystems(project, second, 0), c.result);
        EXPECT_EQ(second.calculated, c.calculated);
        EXPECT_EQ(second.current, project.UnitSystems()[2].get()); // the last ends current
        for (const auto& system : project.UnitSystems())
            EXPECT_EQ(system->m_bCalcPassed, 1) << system->m_szSystemName.toStdString();
        EXPECT_EQ(second.finished, 1);
        EXPECT_EQ(user.messageTexts(), c.messages);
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
