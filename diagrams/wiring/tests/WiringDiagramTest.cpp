#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/ElectricLineEntity.h"
#include "diagrams/wiring/ElectricOutEntity.h"
#include "diagrams/wiring/WiringLayout.h"
#include "diagrams/wiring/tests/WiringProject.h"

#include <QFileInfo>

namespace {

using Points = QList<QPoint>;

class WiringDiagram : public WiringDiagramProject
{};

} // namespace

// Eight indoor units snake down rows of three; the wire runs from the outdoor unit's first
// module to the first unit, across each row and round the row's end to the next, on the right
// after an even row and on the left after an odd one.
TEST_F(WiringDiagram, EightUnitsAndTheirWiresBehindOneTwoOrThreeModules)
{
    const Points anchors = {{100, 420}, {300, 420}, {500, 420}, {500, 670},
                            {300, 670}, {100, 670}, {100, 920}, {300, 920}};
    const QList<Points> laterWires = {
        {{165, 288}, {180, 273}, {350, 273}, {365, 288}},
        {{365, 288}, {380, 273}, {550, 273}, {565, 288}},
        {{565, 288},
         {580, 273},
         {635, 273},
         {640, 278},
         {640, 518},
         {635, 523},
         {580, 523},
         {565, 538}},
        {{365, 538}, {380, 523}, {550, 523}, {565, 538}},
        {{165, 538}, {180, 523}, {350, 523}, {365, 538}},
        {{165, 538},
         {150, 523},
         {95, 523},
         {90, 528},
         {90, 768},
         {95, 773},
         {150, 773},
         {165, 788}},
        {{165, 788}, {180, 773}, {350, 773}, {365, 788}},
    };
    struct Case
    {
        int modules; // 0: a single outdoor unit
        int outdoorRight;
        Points firstWire;
    };
    const Case cases[] = {
        {0, 95, {{37, 180}, {37, 268}, {42, 273}, {150, 273}, {165, 288}}},
        {2, 385, {{87, 180}, {87, 268}, {92, 273}, {150, 273}, {165, 288}}},
        {3, 575, {{87, 180}, {87, 268}, {92, 273}, {150, 273}, {165, 288}}},
    };
    CUnitSystem* system = System(QStringLiteral("S1"), 8);
    for (const Case& c : cases) {
        diagram.SetSystem(system);
        diagram.LayoutUnits(project);
        if (c.modules)
            diagram.OutEntity()->SetModulePictures(QStringList(c.modules, QString()));
        ASSERT_TRUE(diagram.BuildWires(project)) << c.modules;

        EXPECT_EQ(diagram.OutEntity()->Anchor(), QPoint(35, 100));
        EXPECT_EQ(diagram.OutEntity()->CanvasRect().right() + 1, c.outdoorRight) << c.modules;
        ASSERT_EQ(diagram.InEntities().size(), 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(diagram.InEntities()[i]->Anchor(), anchors[i]) << i;
            EXPECT_EQ(Indoor(system, i)->m_ElePoint, anchors[i]) << i;
        }
        ASSERT_EQ(diagram.Wires().size(), 8) << c.modules;
        EXPECT_EQ(diagram.Wires()[0]->Points(), c.firstWire) << c.modules;
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(diagram.Wires()[i]->Points(), laterWires[i - 1]) << c.modules << " " << i;
        for (const CElectricLineEntity* wire : diagram.Wires())
            EXPECT_EQ(wire->GetTitle(), QStringLiteral("0.75mm2*3"));
    }
}

// The drawing's frame reaches past the unit's rectangle, which holds every module: with one
// indoor unit the third module of a combination is still inside the picture.
TEST_F(WiringDiagram, TheDrawingHoldsEveryModuleOfACombination)
{
    diagram.SetSystem(System(QStringLiteral("S1"), 1));
    diagram.LayoutUnits(project);
    diagram.OutEntity()->SetModulePictures(QStringList(3, QString()));
    ASSERT_TRUE(diagram.BuildWires(project));
    const DiagramRect frame = DiagramPictureFrame(container); // 0.01 mm, 35 per unit
    EXPECT_GE(frame.right / 35 - 130, diagram.OutEntity()->ModuleBox(2).right() + 1);
}

TEST_F(WiringDiagram, AProjectInFeetLabelsEveryWireAwg18)
{
    project.m_nUnit = 1;
    ASSERT_TRUE(Draw(System(QStringLiteral("S1"), 3)));
    ASSERT_EQ(diagram.Wires().size(), 3);
    for (const CElectricLineEntity* wire : diagram.Wires())
        EXPECT_EQ(wire->GetTitle(), QStringLiteral("AWG18*3"));
}

// A node without a unit keeps its place empty and is named, so the break it leaves in the
// wire is never silent.
TEST_F(WiringDiagram, AnIndoorNodeWithoutAUnitKeepsItsPlaceAndIsNamed)
{
    CUnitSystem* system = System(QStringLiteral("S1"), 4, {2});
    ASSERT_TRUE(Draw(system));
    EXPECT_EQ(diagram.UnitsWithoutUnit(), QStringList{"IU-3"});
    ASSERT_EQ(diagram.InEntities().size(), 3);
    EXPECT_EQ(diagram.InEntities()[2]->Anchor(), QPoint(500, 670)); // the fourth place
    // From (300, 420) to (500, 670): neither level nor below, so no wire there.
    EXPECT_EQ(diagram.Wires().size(), 2);
}

TEST_F(WiringDiagram, AnOutdoorUnitAloneIsWrittenAndASystemWithoutNodesIsNot)
{
    CUnitSystem* alone = System(QStringLiteral("S1"), 0);
    EXPECT_TRUE(Draw(alone));
    EXPECT_TRUE(diagram.Wires().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.file("result/image/System0_Electric.emf")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("result/image/System0_Electric.bmp")));

    auto empty = std::make_unique<CUnitSystem>(2);
    empty->m_szKeyName = QStringLiteral("System9");
    CUnitSystem* none = project.AddUnitSystem(std::move(empty));
    EXPECT_FALSE(Draw(none));
    EXPECT_EQ(container.GetSize(), 0);
    EXPECT_FALSE(diagram.WriteFailed());
    EXPECT_FALSE(QFileInfo::exists(folder.file("result/image/System9_Electric.emf")));
}

// Taking the diagram apart gives each node its unit's place and drops every link; a unit the
// Delete key removed leaves neither the diagram's list nor its node pointing at it.
TEST_F(WiringDiagram, NodesLetGoOfEntitiesByEveryRoad)
{
    CUnitSystem* system = System(QStringLiteral("S1"), 3);
    ASSERT_TRUE(Draw(system));
    auto* root = static_cast<COutUnitMap*>(build::Root(system));
    EXPECT_EQ(root->m_pWiring, diagram.OutEntity());
    EXPECT_EQ(Indoor(system, 1)->m_pWiring, diagram.InEntities()[1]);

    CElectricInEntity* second = diagram.InEntities()[1];
    container.Remove(second);
    EXPECT_EQ(Indoor(system, 1)->m_pWiring, nullptr);
    EXPECT_EQ(diagram.InEntities().size(), 2);
    EXPECT_TRUE(diagram.BuildWires(project));

    diagram.InEntities()[1]->MoveRect(0, 40); // the third unit, moved by a key
    diagram.DetachSystem();
    EXPECT_EQ(container.GetSize(), 0);
    EXPECT_EQ(diagram.OutEntity(), nullptr);
    EXPECT_EQ(root->m_pWiring, nullptr);
    EXPECT_EQ(root->m_ElePoint, QPoint(35, 100));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Indoor(system, i)->m_pWiring, nullptr) << i;
    EXPECT_EQ(Indoor(system, 2)->m_ElePoint, QPoint(500, 460));
    EXPECT_EQ(diagram.System(), system);
}

// A unit moved so that it is neither level with nor below the one before loses that wire at
// the next building of the wires; the next layout puts it back.
TEST_F(WiringDiagram, AMovedUnitLosesItsWireUntilTheNextLayout)
{
    CUnitSystem* system = System(QStringLiteral("S1"), 3);
    ASSERT_TRUE(Draw(system));
    diagram.InEntities()[2]->MoveRect(0, 10);
    ASSERT_TRUE(diagram.BuildWires(project));
    EXPECT_EQ(diagram.Wires().size(), 2);
    ASSERT_TRUE(Draw(system));
    EXPECT_EQ(diagram.InEntities()[2]->Anchor(), QPoint(500, 420));
    EXPECT_EQ(diagram.Wires().size(), 3);
}

// The units show their nodes: the label, and the controller with the catalogue's picture.
TEST_F(WiringDiagram, UnitsShowTheirLabelsAndControllers)
{
    CControlStyle wired;
    wired.m_szModel = QStringLiteral("WC-01");
    wired.m_szBmp = QStringLiteral("ctrl_wired.bmp");
    host.catalogue.m_ControllerAr << wired;
    CUnitSystem* system = System(QStringLiteral("S1"), 2);
    Indoor(system, 0)->m_szControlModel = QStringLiteral("WC-01");
    Indoor(system, 0)->m_bDrawController = 1;
    ASSERT_TRUE(Draw(system));
    const CElectricInEntity* first = diagram.InEntities()[0];
    EXPECT_EQ(first->GetTitle(), QStringLiteral("101-1"));
    EXPECT_EQ(diagram.InEntities()[1]->GetTitle(), QStringLiteral("101-2"));
    EXPECT_EQ(first->GetControllerModel(), QStringLiteral("WC-01"));
    EXPECT_EQ(first->GetDrawController(), 1);
    EXPECT_TRUE(first->GetControllerPicture().endsWith(QStringLiteral("/bmp/ctrl_wired.bmp")));
    EXPECT_EQ(diagram.OutEntity()->GetTitle(), QStringLiteral("OU-1"));

    // The controller removed on the controller page: the next showing draws none.
    Indoor(system, 0)->m_szControlModel.clear();
    ASSERT_TRUE(Draw(system));
    EXPECT_TRUE(diagram.InEntities()[0]->GetControllerModel().isEmpty());

    // Nodes changed while their entities stand: a layout keeps the entities, the refresh shows
    // the nodes as they are now.
    Indoor(system, 1)->m_szControlModel = QStringLiteral("WC-01");
    static_cast<COutUnitMap*>(build::Root(system))->m_nNo = 2;
    const CElectricInEntity* standing = diagram.InEntities()[1];
    diagram.LayoutUnits(project);
    diagram.RefreshUnits(project);
    ASSERT_EQ(diagram.InEntities()[1], standing);
    EXPECT_EQ(standing->GetControllerModel(), QStringLiteral("WC-01"));
    EXPECT_EQ(diagram.OutEntity()->GetTitle(), QStringLiteral("OU-2"));
}
