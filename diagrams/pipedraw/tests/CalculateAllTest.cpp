#include "diagrams/pipedraw/CalculateAll.h"

#include "diagrams/pipedraw/tests/EditFixture.h"
#include "diagrams/piping/PipingCalculation.h"

#include <QFile>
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
        return failing.count(current->m_szSystemName) ? 0 : 1;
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
