#include "diagrams/ui/tests/WindowFixture.h"

#include <QScrollBar>
#include <cmath>

using ViewTest = WindowTest;

TEST_F(ViewTest, WheelTowardTheUserZoomsInOneStepAMessage)
{
    Wheel(wnd, -120);
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 1.01);
    EXPECT_EQ(wnd.zoomRebuilds, 1);
    Wheel(wnd, -1); // any delta is one step
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 1.02);
    Wheel(wnd, 120);
    Wheel(wnd, 360);
    EXPECT_NEAR(wnd.GetZoom(), 1.0, 1e-12);
    EXPECT_EQ(wnd.zoomRebuilds, 4);
}

// The keypad rebuilds the lines built at the old zoom, as the wheel does.
TEST_F(ViewTest, KeypadPlusAndMinusZoomAndRebuild)
{
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 1.01);
    EXPECT_EQ(wnd.zoomRebuilds, 1);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 0.99);
    EXPECT_EQ(wnd.zoomRebuilds, 3);
    Key(Qt::Key_Plus); // the main keyboard's plus is not the keypad's
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 0.99);
    wnd.m_nKeyInterface = kKeyAll & ~kKeyZoom;
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(wnd.zoomRebuilds, 3);
}

TEST_F(ViewTest, ZoomStaysAboveZeroAndWithinItsLimits)
{
    struct Case
    {
        double minimum, maximum, asked, got;
    };
    const Case cases[] = {
        {0.0, 10.0, 0.0, kZoomFloor}, // a lower limit of 0 still keeps the zoom above 0
        {0.0, 10.0, -3.0, kZoomFloor}, {0.3, 1.7, 0.1, 0.3},   {0.3, 1.7, 2.5, 1.7},
        {0.3, 1.7, 1.25, 1.25},        {0.01, 10.0, 50, 10.0},
    };
    for (const Case& c : cases) {
        wnd.SetZoomLimits(c.minimum, c.maximum);
        wnd.SetZoom(c.asked);
        EXPECT_DOUBLE_EQ(wnd.GetZoom(), c.got) << c.asked;
    }
    // At the smallest zoom the keys cannot take it lower, and points still convert.
    wnd.SetZoomLimits(0.0, 10.0);
    wnd.SetZoom(kZoomFloor);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    Wheel(wnd, 120);
    EXPECT_GT(wnd.GetZoom(), 0.0);
    const QPoint canvas = wnd.ScreenToVirtual(QPoint(7, 7));
    EXPECT_EQ(canvas, QPoint(RoundHalfUp(7 / kZoomFloor), RoundHalfUp(7 / kZoomFloor)));
}

// The wheel's sum of deltas belongs to its window: half a notch in each of two windows
// scrolls neither.
TEST_F(ViewTest, WheelScrollingKeepsARunningSumPerWindow)
{
    TestEditor other;
    CContainer otherContainer; // ends before its window, which then lets go of it
    otherContainer.SetPaperSize(QSize(1000, 800));
    other.Create(QRect(0, 0, 400, 300), &otherContainer);
    other.show();
    for (TestEditor* w : {&wnd, &other}) {
        w->m_nWheelMode = 0;
        w->SetVScroll(50);
    }
    Wheel(wnd, 60);
    Wheel(other, 60);
    EXPECT_EQ(wnd.verticalScrollBar()->value(), 50);
    EXPECT_EQ(other.verticalScrollBar()->value(), 50);
    Wheel(wnd, 60); // a whole notch in this window: one up
    EXPECT_EQ(wnd.verticalScrollBar()->value(), 49);
    EXPECT_EQ(other.verticalScrollBar()->value(), 50);
    EXPECT_EQ(other.GetWheelRemainder(), 60);
    Wheel(wnd, -300); // two down, 60 kept
    EXPECT_EQ(wnd.verticalScrollBar()->value(), 51);
    EXPECT_EQ(wnd.GetWheelRemainder(), -60);
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 1.0);
}

TEST_F(ViewTest, ScrollBarsShowOnlyWhatDoesNotFit)
{
    const QSize client = wnd.viewport()->size();
    EXPECT_EQ(wnd.horizontalScrollBar()->maximum(), 1000 - client.width());
    EXPECT_EQ(wnd.verticalScrollBar()->maximum(), 800 - client.height());
    EXPECT_EQ(wnd.horizontalScrollBar()->pageStep(), client.width());
    wnd.SetZoom(2.0);
    EXPECT_EQ(wnd.horizontalScrollBar()->maximum(), 2000 - wnd.viewport()->width());
    wnd.SetZoom(0.3); // 300 x 240: everything fits
    EXPECT_EQ(wnd.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(wnd.verticalScrollBar()->maximum(), 0);
    wnd.SetHScroll(-20);
    EXPECT_EQ(wnd.horizontalScrollBar()->value(), 0);

    // A paper of 0 stands for the client area.
    container.SetPaperSize(QSize(0, 500));
    EXPECT_EQ(wnd.GetVirtualSize(), QSize(wnd.viewport()->width(), 500));
}

TEST_F(ViewTest, ClearAndNewStartAfresh)
{
    Box(10, 10, 50, 50, "a")->Select(true);
    container.Snapshot();
    wnd.SetZoom(1.5);
    wnd.SetHScroll(100);
    wnd.StartDrawingObject(std::make_unique<CEntity>());
    wnd.Clear();
    EXPECT_DOUBLE_EQ(wnd.GetZoom(), 1.0);
    EXPECT_EQ(wnd.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle);
    EXPECT_EQ(wnd.GetDrawingObject(), nullptr);
    EXPECT_EQ(container.GetSize(), 1);
    wnd.New();
    EXPECT_EQ(container.GetSize(), 0);
    EXPECT_EQ(container.GetUndoCount(), 0);
    EXPECT_FALSE(container.IsModified());
}

TEST_F(ViewTest, MiddleButtonPansBySixteenthsOfTheOffset)
{
    struct Case
    {
        QPoint pointer; // from the pan origin
        bool moves;
    };
    const Case cases[] = {{{40, 0}, true}, {{0, 40}, true}, {{15, -15}, false}};
    for (const Case& c : cases) {
        const QPoint origin(150, 150);
        wnd.SetHScroll(100);
        wnd.SetVScroll(100);
        Press(origin, Qt::NoModifier, Qt::MiddleButton);
        ASSERT_TRUE(wnd.IsPanning());
        Hover(origin + c.pointer);
        auto moved = [this] {
            return std::abs(wnd.horizontalScrollBar()->value() - 100) +
                   std::abs(wnd.verticalScrollBar()->value() - 100);
        };
        // Steps follow a timer: wait for several, however slowly the machine runs them.
        if (c.moves)
            (void)QTest::qWaitFor([&] { return moved() > 2; }, 10000);
        else
            QTest::qWait(60);
        const int dx = wnd.horizontalScrollBar()->value() - 100;
        const int dy = wnd.verticalScrollBar()->value() - 100;
        if (c.moves) {
            // 40 / 16 = 2 pixels a step.
            EXPECT_GT(std::abs(dx) + std::abs(dy), 2);
            EXPECT_EQ(dx % 2, 0);
            EXPECT_EQ(dy % 2, 0);
            EXPECT_EQ(dx == 0, c.pointer.x() == 0);
        } else {
            EXPECT_EQ(dx, 0);
            EXPECT_EQ(dy, 0);
        }
        Press(origin, Qt::NoModifier, Qt::MiddleButton); // a second press stops
        EXPECT_FALSE(wnd.IsPanning());
    }
    // A key or a left press stop it too.
    Press(QPoint(150, 150), Qt::NoModifier, Qt::MiddleButton);
    Key(Qt::Key_Shift);
    EXPECT_FALSE(wnd.IsPanning());
    Press(QPoint(150, 150), Qt::NoModifier, Qt::MiddleButton);
    Click(QPoint(150, 150));
    EXPECT_FALSE(wnd.IsPanning());

    // Without scroll bars there is nothing to pan.
    wnd.SetZoom(0.3);
    Press(QPoint(150, 150), Qt::NoModifier, Qt::MiddleButton);
    EXPECT_FALSE(wnd.IsPanning());
}

TEST_F(ViewTest, PanCursorPointsAwayFromTheOrigin)
{
    Press(QPoint(150, 150), Qt::NoModifier, Qt::MiddleButton);
    struct Case
    {
        QPoint offset;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {{40, 40}, Qt::SizeFDiagCursor}, {{40, -40}, Qt::SizeBDiagCursor},
        {{40, 0}, Qt::SizeHorCursor},    {{-40, 40}, Qt::SizeBDiagCursor},
        {{-40, 0}, Qt::SizeHorCursor},   {{10, -40}, Qt::SizeVerCursor},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wnd.GetCursor(QPoint(150, 150) + c.offset).shape(), c.shape)
            << c.offset.x() << "," << c.offset.y();
    }
    Press(QPoint(150, 150), Qt::NoModifier, Qt::MiddleButton);
}
