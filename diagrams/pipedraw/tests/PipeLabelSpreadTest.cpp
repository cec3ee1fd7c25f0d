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

// Every place the rule may give a label: along its segment either way, each text up to two rows
// off its pipe, across an upright pipe or beside it.
std::vector<CPipeLineEntity::LabelBoxes> EveryPlace(const CPipeLineEntity& line, double zoom)
{
    std::vector<CPipeLineEntity::LabelBoxes> places;
    for (int side = -1; side <= 1; ++side)
        for (int up = 0; up <= 2; ++up)
            for (int down = 0; down <= 2; ++down)
                for (int sign : {1, -1})
                    for (int along = 0;; along += sign) {
                        const auto place = line.GetLabelBoxes(zoom, {along, up, down, side});
                        if (!place)
                            break;
                        places.push_back(*place);
                    }
    return places;
}

// Every place the wider choice, for a place that covers nothing at all, may give one text of a
// label on a side of a segment (its own: -1): each text on its own along the segment, hanging
// past its ends, up to three rows off its pipe. Another segment carries it only when level and
// longer than half the label, or upright, as long as both texts and with the label beside it.
std::vector<CPipeLineEntity::LabelBoxes> EveryWiderPlace(const CPipeLineEntity& line, double zoom,
                                                         int segment, int side, bool length)
{
    std::vector<CPipeLineEntity::LabelBoxes> places;
    if (segment >= 0) {
        const QPoint a = line.Points()[segment], b = line.Points()[segment + 1];
        const auto plain = line.GetLabelBoxes(zoom);
        const int wider = std::max(plain->sizesInk.width(), plain->lengthInk.width());
        const int tall = plain->sizesInk.height() + plain->lengthInk.height();
        if (a.x() != b.x() ? std::abs(b.x() - a.x()) <= wider / 2
                           : side == 0 || std::abs(b.y() - a.y()) <= tall)
            return places;
    }
    for (int rows = 0; rows <= 3; ++rows)
        for (int sign : {1, -1})
            for (int along = 0;; along += sign) {
                const auto place =
                    length ? line.GetLabelBoxes(zoom, {0, 0, rows, side, true, along, segment})
                           : line.GetLabelBoxes(zoom, {along, rows, 0, side, true, 0, segment});
                if (!place)
                    break;
                places.push_back(*place);
            }
    return places;
}

} // namespace

// The labels of the pipes sit where their rule puts them, except where they would cover one
// another, a node's label or picture, or another pipe's line: then they move along their pipe's
// segment, beside an upright one, or their texts a row further off the pipe. A label that
// covers such a thing has no free place at all, and the drawing says so; it is placed after the
// others and covers a text, then a picture, only where it cannot help it. A label that covers
// anything, its own pipe's other segments too, does so only where the wider choice has no
// place that covers nothing at all.
TEST_F(PipeLabelSpreadTest, NoPipesLabelCoversAnotherOrANodesLabel)
{
    struct Case
    {
        const char* product;
        const char* tree;
        const char* gas1; // the second gas pipe of three-pipe systems
        double zoom;
        std::vector<int> noRoom; // the pipes whose labels find no free place
        int drawMode = 0;        // 1: the indoor units in one column
    };
    const Case cases[] = {
        // A distributor's outlets run down side by side, their labels on the upright parts. The
        // first outlet's short upright runs between the others and its unit's picture: its
        // label finds room only further off its pipe.
        {"OUT", "OU(J(I45, D(I22, I28, I36, I36)))", "", 1.0, {}},
        {"OUT", "OU(J(I45, D(I22, I28, I36, I36)))", "", 1.5, {}},
        {"OUT", "OU(J(I45, D(I22, I28, I36, I36)))", "", 0.5, {}},
        {"OUT", "OU(D2(I22, I28))", "", 1.0, {}},
        {"OUT", "OU(D3(I22, I28, I36))", "", 1.0, {}},
        {"OUT", "OU(D3(I22, I28, I36))", "", 1.5, {}},
        // Eight outlets of two distributors.
        {"OUT", "OU(J(D(I22, I28, I36, I36), D(I22, I28, I36, I36)))", "", 1.0, {}},
        {"OUT", "OU(J(D(I22, I28, I36, I36), D(I22, I28, I36, I36)))", "", 0.5, {}},
        // A joint on a distributor's first outlet, the units in one column: the outlet's label
        // finds room only beside another upright part of its pipe.
        {"OUT", "OU(D(J(I22, I28), I28, I36, I36))", "", 1.0, {}, 1},
        {"OUT", "OU(D(J(I22, I28), I28, I36, I36))", "", 0.5, {}, 1},
        // A three-pipe main: three sizes, wider than the short pipes between the boxes.
        {"OUT3", "OU(J(M(I90), M(J(I45, I28))))", "Φ12.7*1.0", 1.0, {}},
        {"OUT3", "OU(J(M(I90), M(J(I45, I28))))", "Φ12.7*1.0", 0.5, {}},
        {"OUT3", "OU(J(M(D(I22, I28, I36, I36)), M(J(I45, I28))))", "Φ12.7*1.0", 1.0, {}},
        // Labels as long as four sizes: a crowded label keeps to no text where another label
        // that moved off its own pipe left room.
        {"OUT3",
         "OU(J(M(D(I22, I28, I36, I36)), M(J(I45, I28))))",
         "Φ28.58*1.2,Φ22.22*1.0",
         0.5,
         {1}},
        {"OUT3", "OU(J(M(I90), M(J(I45, I28))))", "Φ28.58*1.2,Φ22.22*1.0", 0.75, {1}, 1},
        // The outdoor unit's pipe goes down, then right to the joint, its label longer than the
        // level part: centred over it, the label is crossed by the pipe's own upright part.
        {"OUT3", "OU(J(I45, I28))", "Φ12.7*1.0", 1.0, {}},
        {"OUT3", "OU(J(I45, I28))", "Φ12.7*1.0", 0.5, {}},
        {"OUT", "OU(J(I45, J(I28, I22)))", "", 1.5, {}},
        {"OUT", "OU(J(I45, J(I28, I22)))", "", 1.0, {}, 1},
        // A row of joints, one after the other.
        {"OUT", "OU(J(I28, J(I28, J(I28, J(I28, I28)))))", "", 1.0, {}},
        {"OUT", "OU(J(I28, J(I28, J(I28, J(I28, I28)))))", "", 1.5, {}},
    };
    // The drawing keeps its texts this far apart from what stands beside them.
    constexpr int kGap = 3;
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
            drawing.SetDrawMode(c.drawMode);
            drawing.Rebuild(system);
            struct Placed
            {
                QString what;
                QRect ink;
            };
            std::vector<Placed> texts, pictures, lines;
            for (int i = 0; i < container.GetSize(); ++i)
                if (auto* view = dynamic_cast<CNodeView*>(container.GetAt(i))) {
                    const CNodeView::Footprint covered = view->Covered(c.zoom);
                    for (const QRect& text : covered.texts)
                        texts.push_back({QStringLiteral("a node's label"), text});
                    pictures.push_back({QStringLiteral("a node's picture"), covered.picture});
                }
            const auto pipeName = [](const CPipeLineEntity& line) {
                return QStringLiteral("pipe %1").arg(line.GetPipe()->m_nPipeNo);
            };
            for (CEntity* entity : drawing.PipeLines()) {
                const auto* line = static_cast<CPipeLineEntity*>(entity);
                for (qsizetype i = 1; i < line->Points().size(); ++i)
                    lines.push_back({pipeName(*line) + QStringLiteral("'s line"),
                                     QRect(line->Points()[i - 1], line->Points()[i]).normalized()});
            }
            const auto covers = [&](const QRect& ink, const std::vector<Placed>& placed,
                                    const QString& own) -> const Placed* {
                for (const Placed& other : placed)
                    if (!other.what.startsWith(own + QLatin1Char('\'')) &&
                        ink.adjusted(-kGap, 0, kGap, 0).intersects(other.ink))
                        return &other;
                return nullptr;
            };
            // Labels with a free place are placed first, then the crowded ones.
            const std::vector<CPipeLineEntity*>& crowded = drawing.CrowdedPipeLabels();
            std::vector<CPipeLineEntity*> order;
            for (CEntity* entity : drawing.PipeLines())
                if (std::find(crowded.begin(), crowded.end(), entity) == crowded.end())
                    order.push_back(static_cast<CPipeLineEntity*>(entity));
            const size_t free = order.size();
            std::vector<int> said;
            for (const CPipeLineEntity* line : crowded)
                said.push_back(line->GetPipe()->m_nPipeNo);
            EXPECT_EQ(said, c.noRoom);
            order.insert(order.end(), crowded.begin(), crowded.end());
            ASSERT_EQ(order.size(), drawing.PipeLines().size());
            for (size_t i = 0; i < order.size(); ++i) {
                const CPipeLineEntity* line = order[i];
                const QString pipe = pipeName(*line);
                const auto boxes = line->GetLabelBoxes(c.zoom);
                ASSERT_TRUE(boxes) << "a label left its pipe";
                const auto covered = [&](const CPipeLineEntity::LabelBoxes& place,
                                         const std::vector<const std::vector<Placed>*>& all) {
                    for (const QRect& ink : {place.sizesInk, place.lengthInk}) {
                        if (ink.left() < 0 || ink.top() < 0)
                            return true;
                        for (const auto* placed : all)
                            if (covers(ink, *placed, pipe))
                                return true;
                    }
                    return false;
                };
                if (i < free) {
                    for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk}) {
                        ASSERT_FALSE(ink.isNull());
                        for (const auto* marks : {&texts, &pictures, &lines})
                            if (const Placed* other = covers(ink, *marks, pipe))
                                ADD_FAILURE()
                                    << pipe.toStdString() << " at " << Text(ink).toStdString()
                                    << " covers " << other->what.toStdString() << " at "
                                    << Text(other->ink).toStdString()
                                    << " and the drawing does not say so";
                    }
                } else {
                    // Said to be crowded: no place of its rule is clear of texts, pictures and
                    // lines, and it covers a text or a picture only where every place does.
                    bool textFree = false, pictureFree = false;
                    for (const auto& place : EveryPlace(*line, c.zoom)) {
                        textFree = textFree || !covered(place, {&texts});
                        pictureFree = pictureFree || !covered(place, {&texts, &pictures});
                        EXPECT_TRUE(covered(place, {&texts, &pictures, &lines}))
                            << pipe.toStdString() << " is said to have no room, but "
                            << Text(place.sizesInk).toStdString() << " and "
                            << Text(place.lengthInk).toStdString() << " are free";
                    }
                    EXPECT_FALSE(textFree && covered(*boxes, {&texts}))
                        << pipe.toStdString() << " covers a text it need not cover";
                    EXPECT_FALSE(pictureFree && covered(*boxes, {&texts, &pictures}))
                        << pipe.toStdString() << " covers a picture it need not cover";
                }
                for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk})
                    texts.push_back({pipe, ink});
            }
            // With every label placed: one that covers anything, its own pipe's other
            // segments included, has no place of the wider choice where both its texts cover
            // nothing, the length below the sizes.
            for (const CPipeLineEntity* line : order) {
                const QString pipe = pipeName(*line);
                const auto coversAnything = [&](const QRect& ink, const QRect& along) {
                    if (ink.left() < 0 || ink.top() < 0)
                        return true;
                    const QRect near = ink.adjusted(-kGap, 0, kGap, 0);
                    for (const Placed& text : texts)
                        if (text.what != pipe && near.intersects(text.ink))
                            return true;
                    for (const auto* marks : {&pictures, &lines})
                        for (const Placed& other : *marks)
                            if (other.ink != along && near.intersects(other.ink))
                                return true;
                    return false;
                };
                const auto boxes = line->GetLabelBoxes(c.zoom);
                EXPECT_GT(boxes->lengthInk.top(), boxes->sizesInk.bottom())
                    << pipe.toStdString() << "'s length is not below its sizes";
                // Moved to another segment, a label stands beside it, not across it.
                if (boxes->segment != line->GetLabelBoxes(c.zoom, {})->segment) {
                    for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk})
                        EXPECT_FALSE(ink.intersects(boxes->segment))
                            << pipe.toStdString() << " at " << Text(ink).toStdString()
                            << " is across its pipe at " << Text(boxes->segment).toStdString();
                }
                if (!coversAnything(boxes->sizesInk, boxes->segment) &&
                    !coversAnything(boxes->lengthInk, boxes->segment))
                    continue;
                const auto uncovered = [&]() -> std::optional<std::pair<QRect, QRect>> {
                    for (int segment = -1; segment + 1 < line->Points().size(); ++segment)
                        for (int side = -1; side <= 1; ++side)
                            for (const auto& sizes :
                                 EveryWiderPlace(*line, c.zoom, segment, side, false)) {
                                if (coversAnything(sizes.sizesInk, sizes.segment))
                                    continue;
                                for (const auto& length :
                                     EveryWiderPlace(*line, c.zoom, segment, side, true))
                                    if (!coversAnything(length.lengthInk, length.segment) &&
                                        length.lengthInk.top() > sizes.sizesInk.bottom())
                                        return std::pair{sizes.sizesInk, length.lengthInk};
                            }
                    return std::nullopt;
                }();
                if (uncovered)
                    ADD_FAILURE() << pipe.toStdString() << " at "
                                  << Text(boxes->sizesInk).toStdString() << " and "
                                  << Text(boxes->lengthInk).toStdString()
                                  << " covers something, but "
                                  << Text(uncovered->first).toStdString() << " and "
                                  << Text(uncovered->second).toStdString() << " cover nothing";
            }
        }
        project.DeleteAllUnitSystems();
    }
}

// A label with no room along its own segment moves beside another upright part of its pipe,
// not across it, though the other side of that part is free too: across, the label would be
// crossed by its pipe again. A level part shorter than half the label does not carry it.
TEST_F(PipeLabelSpreadTest, ALabelMovedToAnotherUprightStandsBesideIt)
{
    CInUnitMap node;
    node.m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    node.m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    node.m_Pipe.m_nPipeNo = 1;
    node.m_Pipe.m_dbLength = 3.0;
    struct Case
    {
        QList<QPoint> points;
        QRect upright; // the part the label moves beside, on its left
    };
    // Each pipe ends in a long level part that a picture covers from a little right of its
    // corner: every place along it is taken or crossed by the upright.
    const Case cases[] = {
        {{{300, 0}, {300, 60}, {500, 60}}, QRect(300, 0, 1, 61)},
        // First a short level part, free above, then the upright.
        {{{284, 100}, {300, 100}, {300, 160}, {500, 160}}, QRect(300, 100, 1, 61)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        CPipeLineEntity line(c.points, node);
        const QRect picture(365, c.points.back().y() - 120, 300, 200);
        const auto own = line.GetLabelBoxes(1.0);
        ASSERT_TRUE(own);
        ASSERT_EQ(own->segment, QRect(c.points[c.points.size() - 2], c.points.back()));
        EXPECT_TRUE(SpreadPipeLabels({&line}, {}, {picture}, 1.0).empty());
        const auto placed = line.GetLabelBoxes(1.0);
        EXPECT_EQ(Text(placed->segment), Text(c.upright));
        for (const QRect& ink : {placed->sizesInk, placed->lengthInk}) {
            EXPECT_LT(ink.right(), 300) << Text(ink).toStdString();
            EXPECT_FALSE(ink.intersects(picture)) << Text(ink).toStdString();
        }
    }
}

// A crowded label may have to lie over a node's picture, whose bitmap is opaque: the pipes and
// their labels are painted after every node, so such a label shows whole over the symbol.
TEST_F(PipeLabelSpreadTest, PipeLabelsArePaintedOverTheNodesPictures)
{
    CUnitSystem* system = AddSystem("OUT3");
    Build(system, "OU(J(M(D(I22, I28, I36, I36)), M(J(I45, I28))))");
    for (const auto& node : system->m_EquipmentAr) {
        node->m_Pipe.m_szGasPipe = QStringLiteral("Φ19.05*1.2");
        node->m_Pipe.m_szGasPipe1 = QStringLiteral("Φ28.58*1.2,Φ22.22*1.0");
        node->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    }
    {
        CContainer container;
        CPipingDrawing drawing(container);
        drawing.SetZoom(0.5);
        // Built, and rebuilt as after every change, its views kept.
        for (int build = 0; build < 2; ++build) {
            SCOPED_TRACE(build);
            drawing.Rebuild(system);
            ASSERT_FALSE(drawing.CrowdedPipeLabels().empty());
            int lastView = -1, firstLine = container.GetSize();
            for (int i = 0; i < container.GetSize(); ++i) {
                if (dynamic_cast<CNodeView*>(container.GetAt(i)))
                    lastView = i;
                else if (dynamic_cast<CPipeLineEntity*>(container.GetAt(i)))
                    firstLine = std::min(firstLine, i);
            }
            EXPECT_LT(lastView, firstLine);
        }
    }
    project.DeleteAllUnitSystems();
}
