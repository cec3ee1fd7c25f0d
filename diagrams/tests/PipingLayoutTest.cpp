#include "core/base/tests/PrintQString.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/PipeLineEntity.h"

#include <gtest/gtest.h>

namespace {

// Records what the tree asked of its canvas.
class RecordingCanvas : public IPipingCanvas
{
public:
    void RemoveObject(CNodeView* view) override { removed.push_back(view); }
    CNodeView* CreateView(CEquipmentMap& node) override
    {
        made.push_back(&node);
        return reinterpret_cast<CNodeView*>(quintptr(100 + made.size()));
    }
    double Zoom() const override { return zoom; }
    int PipeLabelMode() const override { return labelMode; }
    void AddPipeLine(std::unique_ptr<CPipeLineEntity> line) override
    {
        lines.push_back(std::move(line));
    }

    std::vector<CNodeView*> removed;
    std::vector<CEquipmentMap*> made;
    std::vector<std::unique_ptr<CPipeLineEntity>> lines;
    double zoom = 1.0;
    int labelMode = 0;
};

CNodeView* FakeView(int n)
{
    return reinterpret_cast<CNodeView*>(quintptr(n));
}

QList<QPoint> Points(std::initializer_list<QPoint> points)
{
    return QList<QPoint>(points);
}

// OU placed at (50, 80): 56 x 66, bottom point (78, 113).
//   J1 at (168, 153) (bottom + (90, 40)); right point (218, 153)
//     right: a at (338, 153)
//     left: J2, a one-row right child: 69 below, (338, 222); right point (388, 222)
//       right: distributor D at (508, 222), bottom point (533, 234): u = 10, outlets at
//         (533 + 85, 234 + 30, 90, 150, 210)
//       left: b, below the distributor's 4 rows: 222 + 4 x 72 + 9 = 519, at (508, 519)
// The nodes are owned here in the order a system would list them.
struct Tree
{
    Tree()
    {
        root.SetPosition(50, 80);
        root.SetChild(0, &j1);
        j1.SetChild(CMP2Map::kRight, &a);
        j1.SetChild(CMP2Map::kLeft, &j2);
        j2.SetChild(CMP2Map::kRight, &d);
        j2.SetChild(CMP2Map::kLeft, &b);
        for (int outlet = 0; outlet < 4; ++outlet)
            d.SetChild(outlet, &outlets[outlet]);
    }
    ~Tree()
    {
        for (int outlet = 0; outlet < 4; ++outlet)
            d.SetChild(outlet, nullptr);
        j2.SetChild(CMP2Map::kLeft, nullptr);
        j2.SetChild(CMP2Map::kRight, nullptr);
        j1.SetChild(CMP2Map::kLeft, nullptr);
        j1.SetChild(CMP2Map::kRight, nullptr);
        root.SetChild(0, nullptr);
    }
    COutUnitMap root;
    CMP2Map j1, j2;
    CMP4Map d;
    CInUnitMap a, b, outlets[4];
};

TEST(PipingLayout, ChildrenBelowAndRightOfTheirParents)
{
    Tree t;
    t.root.LayoutChildren(0);
    EXPECT_EQ(t.j1.m_LeftPt, QPoint(168, 153));
    EXPECT_EQ(t.a.m_LeftPt, QPoint(338, 153));
    EXPECT_EQ(t.j2.m_LeftPt, QPoint(338, 222));
    EXPECT_EQ(t.d.m_LeftPt, QPoint(508, 222));
    EXPECT_EQ(t.b.m_LeftPt, QPoint(508, 519));
    for (int outlet = 0; outlet < 4; ++outlet)
        EXPECT_EQ(t.outlets[outlet].m_LeftPt, QPoint(618, 264 + 60 * outlet)) << outlet;
    EXPECT_EQ(t.d.m_BottomPt, QPoint(533, 234));
}

TEST(PipingLayout, DrawingModeOneLinesIndoorUnitsUpAtTheRightMostOne)
{
    Tree t;
    t.b.SetPosition(700, 0); // where it was dropped, right of everything
    t.root.LayoutChildren(1);
    EXPECT_EQ(t.a.m_LeftPt, QPoint(700, 153));
    EXPECT_EQ(t.b.m_LeftPt, QPoint(700, 519));
    EXPECT_EQ(t.j2.m_LeftPt, QPoint(338, 222));         // joints keep their rule
    EXPECT_EQ(t.outlets[0].m_LeftPt, QPoint(618, 264)); // and outlets theirs
}

// An MS box (24 wide) sends its child 120 right of its right point, on the same level; a
// joint that a file hung in a distributor's outlet is placed, but its subtree is left alone.
TEST(PipingLayout, MsBoxChildOnItsLevelAndOutletsNotLaidOutFurther)
{
    COutUnitMap root;
    CMSMap box;
    CInUnitMap unit, underOutlet;
    CMP4Map distributor;
    CMP2Map outletJoint;
    root.SetPosition(50, 80);
    root.SetChild(0, &box);
    box.SetChild(0, &distributor);
    distributor.SetChild(0, &outletJoint);
    outletJoint.SetChild(CMP2Map::kRight, &underOutlet);
    underOutlet.SetPosition(5, 5);
    root.LayoutChildren(0);
    EXPECT_EQ(box.m_LeftPt, QPoint(168, 153));
    EXPECT_EQ(distributor.m_LeftPt, QPoint(312, 153));
    EXPECT_EQ(outletJoint.m_LeftPt, QPoint(422, 195)); // (337 + 85, 165 + 30)
    EXPECT_EQ(underOutlet.m_LeftPt, QPoint(5, 5));

    RecordingCanvas canvas;
    box.CreatePipeLines(canvas, 0);
    ASSERT_EQ(canvas.lines.size(), 1u);
    EXPECT_EQ(canvas.lines[0]->Points(), Points({{192, 153}, {312, 153}}));

    // With drawing mode 1 the box's unit stays in the column of indoor units.
    box.SetChild(0, &unit);
    unit.SetPosition(640, 5);
    root.LayoutChildren(1);
    EXPECT_EQ(unit.m_LeftPt, QPoint(640, 153));

    outletJoint.SetChild(CMP2Map::kRight, nullptr);
    distributor.SetChild(0, nullptr);
    box.SetChild(0, nullptr);
    root.SetChild(0, nullptr);
}

TEST(PipingLayout, PipeLinesFromTheParentsAnchorPoints)
{
    Tree t;
    t.root.LayoutChildren(0);
    t.d.m_nCount = 2;
    RecordingCanvas canvas;
    for (CEquipmentMap* node : std::initializer_list<CEquipmentMap*>{&t.root, &t.j1, &t.j2, &t.d})
        node->CreatePipeLines(canvas, 0);
    ASSERT_EQ(canvas.lines.size(), 1u + 2 + 2 + 2); // the distributor's two outlets in use
    auto points = [&canvas](size_t i) {
        return canvas.lines[i]->Points();
    };
    EXPECT_EQ(points(0), Points({{78, 113}, {78, 153}, {168, 153}, {168, 153}}));
    EXPECT_EQ(canvas.lines[0]->GetPipe(), &t.j1.m_Pipe);
    EXPECT_EQ(points(1), Points({{218, 153}, {338, 153}}));
    EXPECT_EQ(points(2), Points({{218, 162}, {233, 162}, {233, 222}, {338, 222}}));
    EXPECT_EQ(canvas.lines[2]->GetPipe(), &t.j2.m_Pipe);
    // Outlets 1 and 2 leave the bottom point at +15 and +5, drop 30 and 90, run 70 and 80.
    EXPECT_EQ(points(5), Points({{548, 234}, {548, 264}, {618, 264}}));
    EXPECT_EQ(points(6), Points({{538, 234}, {538, 324}, {618, 324}}));

    // The root's child higher than the root, or left of it.
    t.j1.SetPosition(200, 100);
    canvas.lines.clear();
    t.root.CreatePipeLines(canvas, 0);
    EXPECT_EQ(points(0), Points({{78, 113}, {78, 118}, {195, 118}, {195, 100}, {200, 100}}));
    t.j1.SetPosition(60, 150);
    canvas.zoom = 1.5;
    canvas.lines.clear();
    t.root.CreatePipeLines(canvas, 0);
    // (78, 113), (78, 118), (55, 118), (55, 150), (60, 150) times 1.5, truncated.
    EXPECT_EQ(points(0),
              Points({{117, 169}, {117, 169}, {117, 177}, {82, 177}, {82, 225}, {90, 225}}));
}

TEST(PipingLayout, TheLeftPipeOfAJointNamesItselfByTheLabelMode)
{
    Tree t;
    t.root.LayoutChildren(0);
    t.j2.m_Pipe.m_nPipeNo = 3;
    t.j2.m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    t.j2.m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    struct Case
    {
        int mode;
        bool liquid;
        const char16_t* title;
    };
    for (const Case& c :
         {Case{0, true, u"PG-3,PL-3,3.0m"}, Case{1, true, u"Φ15.88*1.0,Φ9.52*0.8,3.0m"},
          Case{1, false, u"3.0m"}, Case{2, true, u""}}) {
        if (!c.liquid)
            t.j2.m_Pipe.m_szLiquitPipe.clear();
        RecordingCanvas canvas;
        canvas.labelMode = c.mode;
        t.j1.CreatePipeLines(canvas, 0);
        ASSERT_EQ(canvas.lines.size(), 2u);
        EXPECT_EQ(canvas.lines[0]->GetTitle(), QString()); // the right pipe has none
        EXPECT_EQ(canvas.lines[1]->GetTitle(), QString::fromUtf16(c.title)) << c.mode;
    }
}

TEST(PipingLayout, ViewsComeAndGoThroughTheCanvas)
{
    Tree t;
    RecordingCanvas canvas;
    t.a.m_pView = FakeView(1);
    EXPECT_EQ(t.a.CreateView(canvas), FakeView(101)); // a unit is drawn anew
    EXPECT_EQ(canvas.removed, std::vector<CNodeView*>{FakeView(1)});
    t.j1.m_pView = FakeView(2);
    EXPECT_EQ(t.j1.CreateView(canvas), FakeView(2)); // a joint keeps its view
    EXPECT_EQ(t.j2.CreateView(canvas), FakeView(102));
    EXPECT_EQ(canvas.made, (std::vector<CEquipmentMap*>{&t.a, &t.j2}));

    t.d.m_pView = FakeView(3);
    t.j1.RemoveChildView(canvas, CMP2Map::kRight);
    t.j2.RemoveChildView(canvas, CMP2Map::kRight); // a distributor keeps its view
    EXPECT_EQ(canvas.removed, (std::vector<CNodeView*>{FakeView(1), FakeView(101)}));
    EXPECT_EQ(t.a.m_pView, nullptr);
    EXPECT_EQ(t.d.m_pView, FakeView(3));
}

} // namespace
