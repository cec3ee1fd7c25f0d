// Every way to the results sizes the pipes again for the tree as it now is, keeping only the
// sizes the user chose: worked on the combination example after a unit is deleted on the
// canvas, and on the heat-recovery example made a heat pump.
#include "diagrams/pipedraw/CalculateAll.h"
#include "diagrams/pipedraw/DeleteRule.h"
#include "diagrams/pipedraw/EditHost.h"
#include "diagrams/piping/Material.h"
#include "diagrams/piping/tests/MaterialLines.h"
#include "diagrams/piping/tests/WorkedExamples.h"
#include "selection/ui/manager/SystemManager.h"

#include <QDir>
#include <QFile>

namespace {

// The calculation writes a drawing, as the editor does, which the pass over every system
// looks for.
class DrawingHost : public IPipingCalculationHost
{
public:
    bool ExportImages(const QString& emfPath) override
    {
        QFile file(emfPath);
        return file.open(QIODevice::WriteOnly) && file.write("drawing") > 0;
    }
};

// The canvas's Delete answered with "Delete&Undo".
class DeleteUndoHost : public IPipingEditHost
{
public:
    int AskDeleteChoice() override { return 1; }
};

// The ways to the results, each calculating the system as the program does.
enum class Way
{
    Next,        // NEXT, the left bar's steps and the page's Calculate All: the pass
    Manager,     // the system manager's Calculate All
    OpenProject, // a project opened again on its results: the pass once more
};

class TableOfWays : public ICalculateAllHost, public ISystemManagerHost
{
public:
    TableOfWays(CProject& project, CPipingCalculation& calculation)
        : m_project(project), m_calculation(calculation)
    {}
    bool Progress(const QString&, int, int) override { return true; }
    void Finish() override {}
    void MakeCurrent(CUnitSystem& system) override { m_project.CurrentSystem().Set(&system); }
    int CalculateCurrent() override { return CalculateSystem(0); }
    int CalculateSystem(int resizePipes) override
    {
        return m_calculation.CalculateSystem(m_project.CurrentSystem().Get(), resizePipes);
    }
    void MarkCalculationStep() override {}
    void ClearLaterSteps() override {}

    void Calculate(Way way)
    {
        if (way == Way::Manager)
            CSystemManager(m_project, *this).CalculateAll();
        else
            EXPECT_EQ(CalculateAllSystems(m_project, *this, 1), 1);
    }

private:
    CProject& m_project;
    CPipingCalculation& m_calculation;
};

// Drawn directly: a unit deleted on the canvas leaves the system with its row.
class DrawnDirectly : public IProjectHost
{
public:
    int SelectionMode() const override { return 1; }
};

class SizedAgain : public WorkedExamples
{
protected:
    void SetUp() override
    {
        WorkedExamples::SetUp();
        project->SetHost(&direct);
    }
    // A new project, as a file is opened into.
    void NewProject()
    {
        project = std::make_unique<CProject>();
        project->SetHost(&direct);
    }

    DrawnDirectly direct;
    DrawingHost drawing;
    CPipingCalculation byCanvas{&drawing};
};

const char* NameOf(Way way)
{
    switch (way) {
    case Way::Next:
        return "NEXT";
    case Way::Manager:
        return "the manager's Calculate All";
    case Way::OpenProject:
        return "the project opened again";
    }
    return "";
}

} // namespace

// z deleted with Delete&Undo: J3 goes and y hangs on J2 with J3's 20 m and its own 8 m. Sized
// again by hand (the bands of CombinationExampleTest):
//   y 12.5 kW on 28 m: one size up from Φ9.52/Φ15.88, Φ12.7/Φ19.05
//   J2 x + y 26.5 kW: 22400-33000 W, Φ9.52/Φ22.23 FQ-02; after J1 y 28 + 15.5 = 43.5 m, the
//     nearest 15 m: one size up, Φ12.7/Φ25.40
//   J1 44.5 kW: 33000-47000 W, FQ-02; as main pipe the outdoor row's Φ15.88/Φ34.92
// Charge: Φ15.88 J1 20 + module 1 = 21 m x 0.17          = 3.570 kg
//         Φ12.7  J2 15 + y 28 = 43 m x 0.11               = 4.730 kg
//         Φ9.52  D 10 + x 8 = 18 m x 0.057                = 1.026 kg
//         Φ6.35  4 x 5 = 20 m x 0.022                     = 0.440 kg
//         2 x FQ-02 0.04 + module FQO-01 0.1              = 0.180 kg
//                                                           9.946 kg
// (the sizes of the tree before the deletion give 9.402 kg: y Φ9.52/Φ15.88, J2
// Φ15.88/Φ31.80 FQ-02, J1 FQ-03.) Φ15.88 in the material list: J1 20 + module 1 liquid, x 8
// gas = 29 m (72 m on the old sizes).
TEST_F(SizedAgain, AUnitDeletedOnTheCanvasWithItsJoint)
{
    for (const Way way : {Way::Next, Way::Manager, Way::OpenProject}) {
        SCOPED_TRACE(NameOf(way));
        NewProject();
        Example ex = Combination();
        ASSERT_EQ(byCanvas.CalculateSystem(ex.system, 1), 1);
        project->CurrentSystem().Set(ex.system);

        DeleteUndoHost canvas;
        CEquipmentMap* y = ex["y"];
        ASSERT_TRUE(CDeleteRule(*ex.system, canvas).Delete(*ex["z"]));
        ASSERT_EQ(ex["J2"]->Child(CMP2Map::kRight), y);
        EXPECT_EQ(y->m_Pipe.m_dbLength, 28);

        TableOfWays ways(*project, byCanvas);
        if (way == Way::OpenProject) {
            const QString path = QDir::temp().filePath(QStringLiteral("sized-again.csp"));
            ASSERT_EQ(project->Save(path), 1);
            NewProject();
            ASSERT_EQ(project->Load(path), 1);
            QFile::remove(path);
            ASSERT_EQ(project->UnitSystems().size(), 1u);
            ex.system = project->UnitSystems()[0].get();
            project->CurrentSystem().Set(ex.system);
            TableOfWays reopened(*project, byCanvas);
            reopened.Calculate(way);
        } else {
            ways.Calculate(way);
        }
        EXPECT_EQ(user.messageTexts(), QStringList());
        EXPECT_EQ(ex.system->m_bCalcPassed, 1);

        // The nodes by their place: y on J2's right, J2 on J1's right.
        CEquipmentMap* j1 = ex.system->m_EquipmentAr[0]->Child(0);
        CEquipmentMap* j2 = j1->Child(CMP2Map::kRight);
        EXPECT_EQ(Sizes(j2->Child(CMP2Map::kRight)), "Φ12.7*1.0/Φ19.05*1.2/");
        EXPECT_EQ(Sizes(j2), "Φ12.7*1.0/Φ25.40*1.2/");
        EXPECT_EQ(Sizes(j1), "Φ15.88*1.0/Φ34.92*1.3/");
        EXPECT_EQ(static_cast<CBranchMap*>(j1)->m_szModel, "FQ-02");
        EXPECT_EQ(static_cast<CBranchMap*>(j2)->m_szModel, "FQ-02");
        EXPECT_TRUE(ex.system->m_ResultLines.contains("Additional Refrigerant: 9.946kg"))
            << ex.system->m_ResultLines.join(" | ").toStdString();
        CMaterial material(ex.system);
        material.BuildFromSystem();
        EXPECT_TRUE(PipeLines(material).contains("Φ15.88*1.0 29"))
            << PipeLines(material).join(" | ").toStdString();
        user.messages.clear();
    }
}

// The sizes chosen in the pipe dialog stay through every way, and through the file; the
// canvas's Calculate sizes from the rule alone.
TEST_F(SizedAgain, SizesChosenByHandStay)
{
    Example ex = Combination();
    ASSERT_EQ(byCanvas.CalculateSystem(ex.system, 1), 1);
    project->CurrentSystem().Set(ex.system);
    PIPE& x = ex["x"]->m_Pipe;
    x.m_szLiquitPipe = QStringLiteral("Φ12.7*1.0");
    x.m_szGasPipe = QStringLiteral("Φ19.05*1.2");
    x.m_nSizedByHand = kHandLiquid | kHandGas;
    static_cast<CBranchMap*>(ex["J3"])->m_szModel = QStringLiteral("FQ-02");
    static_cast<CBranchMap*>(ex["J3"])->m_bModelByHand = true;

    const QString path = QDir::temp().filePath(QStringLiteral("by-hand.csp"));
    ASSERT_EQ(project->Save(path), 1);
    NewProject();
    ASSERT_EQ(project->Load(path), 1);
    QFile::remove(path);
    CUnitSystem* system = project->UnitSystems()[0].get();
    project->CurrentSystem().Set(system);
    CEquipmentMap* j3 =
        system->m_EquipmentAr[0]->Child(0)->Child(CMP2Map::kRight)->Child(CMP2Map::kRight);
    CEquipmentMap* unitX =
        system->m_EquipmentAr[0]->Child(0)->Child(CMP2Map::kRight)->Child(CMP2Map::kLeft);
    TableOfWays ways(*project, byCanvas);
    for (const Way way : {Way::Next, Way::Manager}) {
        SCOPED_TRACE(NameOf(way));
        unitX->m_Pipe.m_dbLength += 1; // an edit, so that each way calculates
        ways.Calculate(way);
        EXPECT_EQ(Sizes(unitX), "Φ12.7*1.0/Φ19.05*1.2/");
        EXPECT_EQ(static_cast<CBranchMap*>(j3)->m_szModel, "FQ-02");
    }
    byCanvas.OnCalculate(system);
    EXPECT_EQ(Sizes(unitX), "Φ9.52*0.8/Φ15.88*1.0/");
    EXPECT_EQ(static_cast<CBranchMap*>(j3)->m_szModel, "FQ-01");
    EXPECT_EQ(user.messageTexts(), QStringList());
}

// Made a heat pump, the system sized again carries no second gas pipe anywhere.
TEST_F(SizedAgain, AHeatRecoverySystemMadeAHeatPumpHasNoSecondGasPipe)
{
    Example ex = HeatRecovery();
    ASSERT_EQ(byCanvas.CalculateSystem(ex.system, 1), 1);
    project->CurrentSystem().Set(ex.system);
    ASSERT_EQ(ex.system->ConvertToTwoPipe(), 1);
    TableOfWays(*project, byCanvas).Calculate(Way::Next);
    EXPECT_EQ(user.messageTexts(), QStringList());
    EXPECT_EQ(ex.system->m_bCalcPassed, 1);
    for (const auto& node : ex.system->m_EquipmentAr) {
        EXPECT_NE(node->m_nStyle, kMsBox);
        EXPECT_EQ(node->m_Pipe.m_szGasPipe1, QString()) << Sizes(node.get()).toStdString();
        if (node->m_nStyle == kBranchJoint) {
            EXPECT_TRUE(static_cast<CBranchMap&>(*node).m_szModel.startsWith("FQ-"))
                << static_cast<CBranchMap&>(*node).m_szModel.toStdString();
        }
    }
}
