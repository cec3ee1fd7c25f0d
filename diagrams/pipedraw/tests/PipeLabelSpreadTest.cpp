#include "diagrams/pipedraw/PipeLabelSpread.h"

#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"
#include "diagrams/framework/Container.h"
#include "diagrams/pipedraw/NodeViews.h"
#include "diagrams/pipedraw/PipingDrawing.h"
#include "diagrams/pipedraw/tests/EditFixture.h"
#include "project/UnitSystem.h"

namespace {

class PipeLabelSpreadTest : public EditFixture
{};

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The labels of the pipes sit where their rule puts them, except where they would cover one
// another or a node's label: then they move along their pipe's segment, or their texts a row
// further off the pipe, and cover no text.
TEST_F(PipeLabelSpreadTest, NoPipesLabelCoversAnotherOrANodesLabel)
{
    struct Case
    {
        const char* product;
        const char* tree;
        const char* gas1; // the second gas pipe of three-pipe systems
        double zoom;
    };
    const Case cases[] = {
        // A distributor's outlets run down side by side, their labels on the upright parts.
        {"OUT", "OU(J(I45, D(I22, I28, I36, I36)))", "", 1.0},
        {"OUT", "OU(J(I45, D(I22, I28, I36, I36)))", "", 1.5},
        // A three-pipe main: three sizes, wider than the short pipes between the boxes.
        {"OUT3", "OU(J(M(I90), M(J(I45, I28))))", "Φ12.7*1.0", 1.0},
        {"OUT3", "OU(J(M(I90), M(J(I45, I28))))", "Φ12.7*1.0", 0.5},
        // A row of joints, one after the other.
        {"OUT", "OU(J(I28, J(I28, J(I28, J(I28, I28)))))", "", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        SCOPED_TRACE(c.zoom);
        CUnitSystem* system = AddSystem(c.product);
        Build(system, c.tree);
        for (const auto& node : system->m_EquipmentAr) {
            node->m_Pipe.m_szGasPipe = QStringLiteral("Φ19.05*1.2");
            node->m_Pipe.m_szGasPipe1 = QString::fromUtf8(c.gas1);
            node->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
        }
        // The drawing's views let go of their nodes when they go, so they go first.
        {
            CContainer container;
            CPipingDrawing drawing(container);
            drawing.SetZoom(c.zoom);
            drawing.Rebuild(system);
            struct Placed
            {
                QString what;
                QRect ink;
            };
            std::vector<Placed> placed;
            for (int i = 0; i < container.GetSize(); ++i)
                if (auto* view = dynamic_cast<CNodeView*>(container.GetAt(i)))
                    for (const QRect& text : view->Covered(c.zoom).texts)
                        placed.push_back({QStringLiteral("a node's label"), text});
            for (CEntity* entity : drawing.PipeLines()) {
                auto* line = static_cast<CPipeLineEntity*>(entity);
                const auto boxes = line->GetLabelBoxes(c.zoom);
                ASSERT_TRUE(boxes) << "a label left its pipe";
                const QString pipe = QStringLiteral("pipe %1").arg(line->GetPipe()->m_nPipeNo);
                for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk}) {
                    ASSERT_FALSE(ink.isNull());
                    for (const Placed& other : placed)
                        EXPECT_FALSE(ink.intersects(other.ink))
                            << pipe.toStdString() << " at " << Text(ink).toStdString() << " covers "
                            << other.what.toStdString() << " at " << Text(other.ink).toStdString();
                }
                for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk})
                    placed.push_back({pipe, ink});
            }
        }
        project.DeleteAllUnitSystems();
    }
}
