#include "diagrams/framework/Entity.h"

#include "diagrams/framework/Container.h"
#include "diagrams/framework/tests/FakePropertyDialog.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<CEntity> EntityAt(double l, double t, double r, double b)
{
    auto e = std::make_unique<CEntity>();
    e->SetRect(l, t, r, b);
    return e;
}

} // namespace

TEST(Entity, HitCodesPreferMarkersAndTheLaterMarker)
{
    CEntity e;
    struct Case
    {
        DiagramRect rect;
        QPoint point;
        int code;
    };
    const Case cases[] = {
        {{10, 10, 110, 60}, {50, 30}, kHitBody},
        {{10, 10, 110, 60}, {5, 30}, kHitNone},
        {{10, 10, 110, 60}, {110, 30}, kHitNone}, // the right edge lies outside the body
        {{10, 10, 110, 60}, {110, 35}, kHitRightMiddle},
        {{10, 10, 110, 60}, {113, 35}, kHitNone},
        {{10, 10, 110, 60}, {10, 10}, kHitTopLeft}, // body and marker: the marker
        {{10, 10, 110, 60}, {7, 7}, kHitTopLeft},   // marker from centre - 3 ...
        {{10, 10, 110, 60}, {13, 13}, kHitBody},    // ... to centre + 3, exclusive
        {{10, 10, 110, 60}, {12, 12}, kHitTopLeft},
        {{10, 10, 110, 60}, {60, 10}, kHitTopMiddle}, // 10 + 100 / 2
        {{10, 10, 110, 60}, {110, 10}, kHitTopRight},
        {{10, 10, 110, 60}, {10, 60}, kHitBottomLeft},
        {{10, 10, 110, 60}, {60, 60}, kHitBottomMiddle},
        {{10, 10, 110, 60}, {110, 60}, kHitBottomRight},
        {{10, 10, 110, 60}, {10, 35}, kHitLeftMiddle}, // 10 + 50 / 2
        {{10, 10, 15, 13}, {14, 11}, kHitRightMiddle}, // in 4 and 9 of a small one: 9
        {{10, 10, 15, 13}, {12, 11}, kHitRightMiddle}, // every marker overlaps here
        {{110, 60, 10, 10}, {50, 30}, kHitNone},       // edges out of order: no inside
        {{11, 10, 110, 61}, {57, 10}, kHitTopMiddle},  // odd sizes: 11 + 99 / 2 = 60
        {{11, 10, 110, 61}, {56, 10}, kHitBody},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(e.GetHitCode(c.point, c.rect, CCanvasView()), c.code)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom
            << " at " << c.point.x() << "," << c.point.y();
    }
    // The canvas-unit test takes the entity's own rectangle.
    e.SetRect(10.7, 10.2, 110.9, 60.0);
    EXPECT_EQ(e.GetHitCode(QPoint(110, 35)), kHitRightMiddle);
    EXPECT_EQ(e.GetHitCode(QPoint(50, 30)), kHitBody);
}

TEST(Entity, MarkerRectanglesSitOnCornersAndEdgeMiddles)
{
    CEntity e;
    const DiagramRect r{0, 0, 101, 51};
    struct Case
    {
        int code;
        QPoint centre;
    };
    const Case cases[] = {
        {kHitTopLeft, {0, 0}},     {kHitTopMiddle, {50, 0}},     {kHitTopRight, {101, 0}},
        {kHitBottomLeft, {0, 51}}, {kHitBottomMiddle, {50, 51}}, {kHitBottomRight, {101, 51}},
        {kHitLeftMiddle, {0, 25}}, {kHitRightMiddle, {101, 25}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(e.GetSelectionMarkerRect(c.code, r), DiagramRect::Around(c.centre, 6, 6))
            << c.code;
    }
    EXPECT_FALSE(e.GetSelectionMarkerRect(kHitBody, r));
    EXPECT_FALSE(e.GetSelectionMarkerRect(10, r));
    e.SetMarkerSize(QSize(7, 5));
    EXPECT_EQ(e.GetSelectionMarkerRect(kHitTopLeft, r), (DiagramRect{-3, -2, 3, 2}));
}

TEST(Entity, SizeLimitsMoveOnlyTheRightAndBottomEdges)
{
    struct Case
    {
        QSize minimum, maximum;
        double l, t, r, b;
        double wantRight, wantBottom;
    };
    const Case cases[] = {
        {{20, 10}, {-1, -1}, 5, 7, 15, 12, 25, 17},       // too small both ways
        {{20, 10}, {-1, -1}, 5, 7, 40, 30, 40, 30},       // big enough
        {{-1, -1}, {-1, -1}, 5, 7, 5, 7, 5, 7},           // no limits
        {{1, 1}, {50, 30}, 0.5, 0, 80.2, 100, 50.5, 30},  // too large: left + maximum
        {{1, 1}, {-1, 30}, 0, 0, 500, 100, 500, 30},      // only the height limited
        {{20, 10}, {-1, -1}, 30, 40, 10, 20, 50, 50},     // out of order: stays, then widened
        {{20, 10}, {-1, -1}, 5.9, 0, 25.2, 10, 25.2, 10}, // width 25 - 5 = 20 counts whole
    };
    for (const Case& c : cases) {
        CEntity e;
        e.SetConstraints(c.minimum, c.maximum);
        e.SetRect(c.l, c.t, c.r, c.b);
        EXPECT_DOUBLE_EQ(e.Left(), c.l);
        EXPECT_DOUBLE_EQ(e.Top(), c.t);
        EXPECT_DOUBLE_EQ(e.Right(), c.wantRight) << c.l << "," << c.t << "," << c.r;
        EXPECT_DOUBLE_EQ(e.Bottom(), c.wantBottom) << c.l << "," << c.t << "," << c.b;
    }
    // The integer form puts the edges in order first.
    CEntity e;
    e.SetRect(DiagramRect{30, 40, 10, 20});
    EXPECT_EQ(e.GetRect(), (DiagramRect{10, 20, 30, 40}));
    EXPECT_EQ(EntityAt(-2.7, 3.9, 8.99, 10.5)->GetRect(), (DiagramRect{-2, 3, 8, 10}));
}

TEST(Entity, SettingTheRectangleLetsTheDialogTakeItsValues)
{
    FakePropertyDialog dialog;
    CEntity e;
    e.SetPropertyDialog(&dialog, 176);
    e.SetRect(0, 0, 10, 10);
    e.MoveRect(5, 5);
    EXPECT_EQ(dialog.setValues, 2);
}

TEST(Entity, CloneKeepsSelectionKindAndRectangleButNotGroupOrDialog)
{
    FakePropertyDialog dialog;
    CContainer container;
    CEntity* source = container.Add(EntityAt(1.5, 2, 30, 40.25));
    source->SetTitle("Title");
    source->SetName("Name");
    source->SetGroup(5);
    source->SetConstraints(QSize(3, 4), QSize(300, 400));
    source->SetMarkerSize(QSize(8, 8));
    source->SetPropertyDialog(&dialog, 175);
    source->Select(true);

    const std::unique_ptr<CEntity> clone = source->Clone();
    EXPECT_TRUE(clone->IsSelected());
    EXPECT_EQ(clone->GetGroup(), 0);
    EXPECT_EQ(clone->GetPropertyDialog(), nullptr);
    EXPECT_EQ(clone->GetKind(), source->GetKind());
    EXPECT_EQ(clone->GetType(), "basic");
    EXPECT_EQ(clone->GetTitle(), "Title");
    EXPECT_EQ(clone->GetName(), "Name");
    EXPECT_EQ(clone->GetMinimumSize(), QSize(3, 4));
    EXPECT_EQ(clone->GetMaximumSize(), QSize(300, 400));
    EXPECT_EQ(clone->GetMarkerSize(), QSize(8, 8));
    EXPECT_EQ(clone->GetParent(), &container); // until a container adopts it
    EXPECT_DOUBLE_EQ(clone->Left(), 1.5);
    EXPECT_DOUBLE_EQ(clone->Bottom(), 40.25);
}

// A class without its own Clone comes back as the nearest class that has one, but of its kind.
TEST(Entity, CloneKeepsTheKindOfAClassWithoutItsOwnClone)
{
    struct NodeView : CEntity
    {
        NodeView() { m_nKind = 7; }
    } view;
    EXPECT_EQ(view.Clone()->GetKind(), 7);
}

TEST(Entity, ClearKeepsTitleTypeAndGroup)
{
    CEntity e;
    e.SetRect(1, 2, 30, 40);
    e.SetTitle("T");
    e.SetName("N");
    e.SetGroup(4);
    e.SetType("mine");
    e.Select(true);
    e.Clear();
    EXPECT_EQ(e.GetRect(), (DiagramRect{0, 0, 1, 1}));
    EXPECT_FALSE(e.IsSelected());
    EXPECT_EQ(e.GetName(), "");
    EXPECT_EQ(e.GetTitle(), "T");
    EXPECT_EQ(e.GetType(), "mine");
    EXPECT_EQ(e.GetGroup(), 4);
    EXPECT_EQ(CEntity().GetRect(), (DiagramRect{0, 0, 0, 0}));
    EXPECT_EQ(CEntity().Export(), "");
}

TEST(EntityText, TokenizeKeepsEmptyParts)
{
    struct Case
    {
        const char* text;
        QStringList parts;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}}, {"a,,b,", {"a", "", "b", ""}}, {",a", {"", "a"}}, {"abc", {"abc"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TokenizeText(c.text, ","), c.parts) << c.text;
    }
}

TEST(EntityText, WritesTheFormWithEscapes)
{
    CEntity e;
    e.SetRect(10.5, 20, 110.25, 70);
    e.SetTitle("Pipe: 3,5;\r\nend");
    e.SetName("R,1");
    e.SetGroup(12);
    // Written by hand from the format "%s:%f,%f,%f,%f,%s,%s,%i" and the escapes.
    EXPECT_EQ(e.GetString(), "basic:10.500000,20.000000,110.250000,70.000000,"
                             "Pipe\\colon 3\\comma5\\semicolon\\newlineend,R\\comma1,12;");
}

TEST(EntityText, ReadsTheFormBack)
{
    // A golden text as the format gives it, then round trips of awkward titles.
    CEntity read;
    ASSERT_TRUE(read.FromString("basic : 1.000000,2.500000,30.000000,40.000000,"
                                "a\\colonb\\commac,x\\semicolony,7;"));
    EXPECT_DOUBLE_EQ(read.Left(), 1.0);
    EXPECT_DOUBLE_EQ(read.Top(), 2.5);
    EXPECT_DOUBLE_EQ(read.Right(), 30.0);
    EXPECT_DOUBLE_EQ(read.Bottom(), 40.0);
    EXPECT_EQ(read.GetTitle(), "a:b,c");
    EXPECT_EQ(read.GetName(), "x;y");
    EXPECT_EQ(read.GetGroup(), 7);

    const QString titles[] = {
        "Title with: a colon, a comma",
        "two\r\nlines; and more",
        "a\\comma that is text", // the escape words themselves survive
        "back\\slash\\",
        "\\newline\\colon\\semicolon",
        "",
    };
    for (const QString& title : titles) {
        CEntity e;
        e.SetRect(3, 4, 50, 60);
        e.SetTitle(title);
        e.SetName(title + "!");
        e.SetGroup(2);
        CEntity back;
        ASSERT_TRUE(back.FromString(e.GetString())) << title.toStdString();
        EXPECT_EQ(back.GetTitle(), title);
        EXPECT_EQ(back.GetName(), title + "!");
        EXPECT_EQ(back.GetRect(), e.GetRect());
        EXPECT_EQ(back.GetGroup(), 2);
    }
}

TEST(EntityText, RefusesOtherTextsAndKeepsWhatItHad)
{
    struct Case
    {
        const char* text;
    };
    const Case cases[] = {
        {"line:1,2,3,4,t,n,0;"},  // another type
        {"basic:1,2,3,4,t,n;"},   // six fields
        {"basic 1,2,3,4,t,n,0;"}, // no header
        {"a:b:1,2,3,4,t,n,0;"},   // two colons
        {""},
    };
    for (const Case& c : cases) {
        CEntity e;
        e.SetRect(5, 6, 7, 8);
        e.SetTitle("kept");
        EXPECT_FALSE(e.FromString(c.text)) << c.text;
        EXPECT_EQ(e.GetRect(), (DiagramRect{5, 6, 7, 8}));
        EXPECT_EQ(e.GetTitle(), "kept");
    }
}

TEST(EntityText, LeavesTheFieldsBeyondTheSeventhForADerivedClass)
{
    CEntity e;
    QString body = "1,2,x,4,t,n,3,extra,more;";
    ASSERT_TRUE(e.DefaultFromString(body));
    EXPECT_EQ(body, "extra,more");
    EXPECT_DOUBLE_EQ(e.Right(), 2.0); // "x" reads 0: the minimum width moves the right edge
    QString exact = "1,2,3,4,t,n,3";
    ASSERT_TRUE(e.DefaultFromString(exact));
    EXPECT_EQ(exact, "");

    QString header = "  kind :  rest ";
    EXPECT_EQ(e.GetHeaderFromString(header), "kind");
    EXPECT_EQ(header, "rest");
}

TEST(Entity, SelectingAGroupedEntitySelectsItsGroup)
{
    CContainer c;
    CEntity* a = c.Add(EntityAt(0, 0, 10, 10));
    CEntity* b = c.Add(EntityAt(20, 0, 30, 10));
    CEntity* other = c.Add(EntityAt(40, 0, 50, 10));
    a->SetGroup(3);
    b->SetGroup(3);
    other->SetGroup(4);
    a->Select(true);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(other->IsSelected());
    // An ungrouped entity selects itself alone.
    c.UnselectAll();
    a->SetGroup(0);
    a->Select(true);
    EXPECT_FALSE(b->IsSelected());
}

TEST(Entity, CommandsActOnTheParentOnlyWhenSelected)
{
    CContainer c;
    CEntity* first = c.Add(EntityAt(0, 0, 10, 10));
    CEntity* second = c.Add(EntityAt(20, 0, 30, 10));

    EXPECT_EQ(first->DoMessage(kCmdToFront, nullptr, nullptr), 0); // not selected
    EXPECT_EQ(c.GetAt(0), first);
    first->Select(true);
    EXPECT_EQ(first->DoMessage(kCmdToFront, nullptr, nullptr), 1);
    EXPECT_EQ(c.GetAt(1), first);
    EXPECT_EQ(first->DoMessage(kCmdToBack, nullptr, nullptr), 1);
    EXPECT_EQ(c.GetAt(0), first);

    EXPECT_EQ(first->DoMessage(kCmdDuplicate, nullptr, nullptr), 1);
    ASSERT_EQ(c.GetSize(), 3);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(c.GetAt(2)->IsSelected());
    EXPECT_DOUBLE_EQ(c.GetAt(2)->Left(), 10.0);

    // Cut frees the entity; the round through the container stops with it.
    EXPECT_EQ(c.SendMessageToObjects(kCmdCut, true, nullptr, nullptr), 1);
    EXPECT_EQ(c.GetSize(), 2);
    EXPECT_EQ(c.Find(second), 1);
    EXPECT_EQ(c.ObjectsInPaste(), 1);

    CEntity loose;
    loose.Select(true);
    EXPECT_EQ(loose.DoMessage(kCmdCopy, nullptr, nullptr), 0); // no parent
}

TEST(Entity, PropertiesAreMadeOnceThenShownAndHidden)
{
    FakePropertyDialog dialog;
    CEntity e;
    e.ShowProperties(nullptr, true); // no dialog: nothing
    e.SetPropertyDialog(&dialog, 176);
    EXPECT_EQ(e.DoMessage(kCmdProperties, nullptr, nullptr), 0); // not selected
    e.Select(true);
    EXPECT_EQ(e.DoMessage(kCmdProperties, nullptr, nullptr), 1);
    e.ShowProperties(nullptr, true);
    EXPECT_EQ(dialog.created, 1);
    EXPECT_EQ(dialog.templateId, 176u);
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.setValues, 2);
    e.ShowProperties(nullptr, false);
    EXPECT_FALSE(dialog.shown);
}

TEST(Entity, ADialogForgetsTheEntityThatGoes)
{
    FakePropertyDialog dialog;
    {
        CContainer c;
        CEntity* e = c.Add(std::make_unique<CEntity>());
        e->SetPropertyDialog(&dialog, 176);
        dialog.entity = e;
    }
    EXPECT_EQ(dialog.entity, nullptr);
}

TEST(Entity, DrawsItsBoxScaledAndItsMarkersWhenSelected)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::gray);
    CEntity e;
    e.SetRect(10, 10, 50, 30);
    e.Select(true);
    {
        QPainter p(&image);
        e.DrawObject(p, 2.0); // pixels (20, 20) to (100, 60)
    }
    EXPECT_DOUBLE_EQ(e.GetZoom(), 2.0);
    EXPECT_EQ(image.pixelColor(60, 40), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(60, 20), QColor(Qt::black));  // top edge, its middle marker
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::black));  // top edge
    EXPECT_EQ(image.pixelColor(99, 40), QColor(Qt::black));  // right edge, one short of 100
    EXPECT_EQ(image.pixelColor(101, 58), QColor(Qt::black)); // bottom-right marker
    EXPECT_EQ(image.pixelColor(110, 40), QColor(Qt::gray));
    EXPECT_EQ(image.pixelColor(40, 65), QColor(Qt::gray));
}
