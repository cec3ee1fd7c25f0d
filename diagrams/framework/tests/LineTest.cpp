#include "diagrams/framework/Container.h"
#include "diagrams/framework/DiagramLine.h"
#include "diagrams/framework/PipeLineSegment.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<CPipeLineSegment> Segment(const QList<QPoint>& points)
{
    auto s = std::make_unique<CPipeLineSegment>();
    s->SetPoints(points);
    return s;
}

} // namespace

TEST(LinePixels, StepAlongTheLongerAxisAndLeaveTheEndOut)
{
    struct Case
    {
        QPoint start, end;
        QList<QPoint> pixels;
    };
    const Case cases[] = {
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{3, 0}, {0, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {{0, 0}, {0, -2}, {{0, 0}, {0, -1}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {{5, 5}, {5, 5}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinePixels(c.start, c.end), c.pixels)
            << c.start.x() << "," << c.start.y() << " -> " << c.end.x() << "," << c.end.y();
    }
}

TEST(DiagramLine, HitTestFollowsTheEntitysOwnDirection)
{
    // Drawn from bottom-left to top-right: the window hands over the rectangle in order.
    CDiagramLine line;
    line.SetRect(DiagramRect{0, 100, 100, 0});
    EXPECT_EQ(line.GetRect(), (DiagramRect{0, 100, 100, 0})); // never put in order
    const DiagramRect ordered{0, 0, 100, 100};
    struct Case
    {
        QPoint point;
        int code;
    };
    const Case cases[] = {
        {{50, 50}, kHitBody}, // on the line
        {{51, 50}, kHitBody}, // one pixel off
        {{25, 75}, kHitBody},
        {{25, 25}, kHitNone},        // on the other diagonal: the ordered rectangle's
        {{0, 100}, kHitTopLeft},     // start marker at the start point
        {{100, 0}, kHitBottomRight}, // end marker at the end
        {{0, 0}, kHitNone},
        {{53, 50}, kHitNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line.GetHitCode(c.point, ordered, CCanvasView()), c.code)
            << c.point.x() << "," << c.point.y();
        EXPECT_EQ(line.GetHitCode(c.point), c.code) << c.point.x() << "," << c.point.y();
    }
    EXPECT_EQ(line.GetCursor(kHitBottomRight), Qt::SizeAllCursor);
    EXPECT_EQ(line.GetCursor(kHitTopRight), std::nullopt);
}

TEST(DiagramLine, BodyInRectTouchesThePixelsOfTheLine)
{
    CDiagramLine line;
    line.SetRect(DiagramRect{0, 0, 100, 100});
    EXPECT_TRUE(line.BodyInRect(DiagramRect{49, 49, 51, 51}));
    EXPECT_TRUE(line.BodyInRect(DiagramRect{51, 51, 49, 49}));      // put in order
    EXPECT_FALSE(line.BodyInRect(DiagramRect{60, 10, 90, 40}));     // inside the box, off the line
    EXPECT_FALSE(line.BodyInRect(DiagramRect{100, 100, 102, 102})); // the end pixel is left out
}

TEST(PipeLineSegment, LabelGoesOnTheLongestSegment)
{
    struct Case
    {
        QList<QPoint> points;
        double minimumLast;
        bool found;
        QPoint midpoint;
        double orientation;
    };
    const Case cases[] = {
        {{{0, 0}, {0, 100}, {30, 100}}, 0, true, {0, 50}, 0.0},    // vertical
        {{{0, 0}, {40, 0}, {40, 40}}, 0, true, {20, 0}, 90.0},     // equal: the first
        {{{0, 0}, {100, 0}, {100, 40}}, 30, true, {100, 20}, 0.0}, // the last, longer than 30
        {{{0, 0}, {100, 0}, {100, 40}}, 40, true, {50, 0}, 90.0},  // not longer than 40
        {{{0, 0}, {100, 0}}, 30, true, {50, 0}, 90.0},             // two points: no preference
        {{{1, 1}, {4, 4}}, 0, true, {2, 2}, 90.0},                 // halves cut
        {{{-5, 0}, {0, 0}}, 0, true, {-2, 0}, 90.0},               // toward zero
        {{{7, 7}}, 0, false, {}, 0.0},
        {{}, 0, false, {}, 0.0},
    };
    for (const Case& c : cases) {
        const LabelPosition label = Segment(c.points)->GetLabelPosition(c.minimumLast);
        EXPECT_EQ(label.found, c.found);
        EXPECT_EQ(label.midpoint, c.midpoint) << c.points.size() << " points, " << c.minimumLast;
        EXPECT_EQ(label.orientation, c.orientation);
    }
}

TEST(PipeLineSegment, TitleBoxIsCentredAboveTheLabelPoint)
{
    auto s = Segment({{0, 100}, {200, 100}});
    s->SetTitle("ABCD");
    // d = round(12 × zoom); left = 100 − 4 × d / 2; from y − trunc(12 × zoom) − 1 to y − 1.
    EXPECT_EQ(s->TitleBox(1.0), QRect(QPoint(76, 87), QPoint(123, 98))); // 48 x 12
    EXPECT_EQ(s->TitleBox(0.5), QRect(QPoint(88, 93), QPoint(111, 98))); // d 6, 24 x 6
    EXPECT_EQ(s->TitleBox(1.3), QRect(QPoint(68, 84), QPoint(131, 98))); // d 16, 64 x 15
    EXPECT_FALSE(Segment({{1, 1}})->TitleBox(1.0));
}

TEST(PipeLineSegment, HitTestsInCanvasUnits)
{
    auto s = Segment({{0, 0}, {0, 100}, {30, 100}});
    s->SetRect(DiagramRect{0, 38, 50, 74}); // a label box, as the pipe lines have
    struct Case
    {
        QPoint point;
        int code;
    };
    const Case cases[] = {
        {{0, 100}, kHitTopLeft}, // a point's marker
        {{2, 48}, kHitTopLeft},  // the marker-sized box on the label point (0, 50)
        {{25, 57}, kHitBody},    // near the rectangle's diagonal
        {{15, 100}, kHitNone},   // on the polyline, away from every marker
        {{40, 10}, kHitNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s->GetHitCode(c.point), c.code) << c.point.x() << "," << c.point.y();
    }
}

// A wire in the wiring window hit-tests with that window's zoom and scroll, not another's.
TEST(PipeLineSegment, ClientHitTestUsesTheAskingWindowsView)
{
    // Built at zoom 2: canvas pixels.
    auto s = Segment({{100, 100}, {300, 100}, {300, 200}});
    struct Case
    {
        CCanvasView view;
        QPoint client;
        int code;
    };
    const Case cases[] = {
        // At zoom 2 without scrolling, client pixels are the line's pixels.
        {{2.0, {0, 0}}, {150, 104}, kHitTopLeft}, // the band along the level segment
        {{2.0, {0, 0}}, {150, 107}, kHitNone},    // beyond the band (6 wide)
        {{2.0, {0, 0}}, {303, 160}, kHitTopLeft}, // the band along the upright segment
        {{2.0, {0, 0}}, {227, 110}, kHitTopLeft}, // the label box: 60 x 24 around (200, 100)
        {{2.0, {0, 0}}, {260, 125}, kHitNone},
        // Scrolled by 100 both ways: the same places lie 100 pixels up and left.
        {{2.0, {100, 100}}, {50, 4}, kHitTopLeft},
        {{2.0, {100, 100}}, {150, 104}, kHitNone},
        // Zoom 1 in another window: the client point is taken as it is.
        {{1.0, {0, 0}}, {150, 104}, kHitTopLeft},
        {{1.0, {0, 0}}, {75, 52}, kHitNone},
    };
    for (const Case& c : cases) {
        const DiagramRect rect = c.view.VirtualToScreen(DiagramRect{});
        EXPECT_EQ(s->GetHitCode(c.client, rect, c.view), c.code)
            << "zoom " << c.view.zoom << " scroll " << c.view.scroll.x() << " at " << c.client.x()
            << "," << c.client.y();
    }
}

TEST(PipeLineSegment, ClientHitTestKeepsTheRectangleDiagonal)
{
    auto s = Segment({{0, 0}, {500, 0}});
    s->SetRect(DiagramRect{100, 100, 150, 136});
    const CCanvasView view{1.0, {40, 0}};
    const DiagramRect client = view.VirtualToScreen(DiagramRect{100, 100, 150, 136});
    EXPECT_EQ(s->GetHitCode(QPoint(85, 118), client, view), kHitBody); // canvas (125, 118)
    EXPECT_EQ(s->GetHitCode(QPoint(125, 118), client, view), kHitNone);
}

TEST(PipeLineSegment, ClonesKeepPointsLabelAndColour)
{
    auto s = Segment({{0, 0}, {0, 100}, {30, 100}});
    s->SetColorState(2);
    s->SetShowLabel(false);
    s->SetTitle("cable");
    const std::unique_ptr<CEntity> clone = s->Clone();
    const auto* copy = dynamic_cast<const CPipeLineSegment*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Points(), s->Points());
    EXPECT_EQ(copy->GetColorState(), 2);
    EXPECT_FALSE(copy->GetShowLabel());
    EXPECT_EQ(copy->GetType(), "PIPELINE");
    EXPECT_EQ(copy->GetKind(), s->GetKind());

    // An undo brings the line back whole.
    CContainer c;
    c.Add(std::move(s));
    c.Snapshot();
    c.Undo();
    const auto* back = dynamic_cast<const CPipeLineSegment*>(c.GetAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Points().size(), 3);
}

TEST(PipeLineSegment, DrawsInTheColourOfItsState)
{
    for (int state : {0, 1, 2, 7}) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        auto s = Segment({{10, 30}, {50, 30}});
        s->SetColorState(state);
        {
            QPainter p(&image);
            s->DrawObject(p, 1.0);
        }
        EXPECT_EQ(image.pixelColor(30, 30), CPipeLineSegment::ColorOfState(state)) << state;
        EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::white));
    }
    EXPECT_EQ(CPipeLineSegment::ColorOfState(1), QColor(0, 90, 245));
    EXPECT_EQ(CPipeLineSegment::ColorOfState(2), QColor(255, 0, 0));
    EXPECT_EQ(CPipeLineSegment::ColorOfState(7), QColor(0, 0, 0));
}
