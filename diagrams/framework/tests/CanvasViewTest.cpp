#include "diagrams/framework/CanvasView.h"

#include <gtest/gtest.h>

// Client pixels against canvas units at several zooms and scroll positions, written out by
// hand: canvas pixel = round(unit × zoom), client = pixel − scroll, and back
// unit = round((client + scroll) / zoom), round meaning +0.5 and cut toward zero.
TEST(CanvasView, ConvertsBetweenClientPixelsAndCanvasUnits)
{
    struct Case
    {
        double zoom;
        QPoint scroll;
        QPoint client;
        QPoint unit;          // ScreenToVirtual(client)
        DiagramRect canvas;   // a canvas rectangle ...
        DiagramRect onScreen; // ... as the window shows it
        QPoint canvasPixels;  // where lines built at this zoom have the client point
    };
    const Case cases[] = {
        // Zoom 1 without scrolling: all three coincide.
        {1.0, {0, 0}, {40, 25}, {40, 25}, {10, 20, 110, 70}, {10, 20, 110, 70}, {40, 25}},
        {1.0, {37, 0}, {40, 25}, {77, 25}, {10, 20, 110, 70}, {-27, 20, 73, 70}, {77, 25}},
        // 0.3: (40 + 0) / 0.3 = 133.3 -> 133; 25 / 0.3 = 83.3 -> 83; 133 × 0.3 = 39.9 -> 39.
        {0.3, {0, 0}, {40, 25}, {133, 83}, {10, 20, 110, 70}, {3, 6, 33, 21}, {39, 24}},
        // 0.3, scrolled 37 down: (25 + 37) / 0.3 = 206.7 -> 207; 20 × 0.3 + 0.5 = 6.5 -> 6.
        {0.3, {0, 37}, {40, 25}, {133, 207}, {10, 20, 110, 70}, {3, -31, 33, -16}, {39, 62}},
        // 1.7: 40 / 1.7 = 23.5 -> 24; 25 / 1.7 = 14.7 -> 15; 24 × 1.7 = 40.8 -> 40.
        {1.7, {0, 0}, {40, 25}, {24, 15}, {10, 20, 110, 70}, {17, 34, 187, 119}, {40, 25}},
        // 1.7 scrolled both ways: (40 + 37) / 1.7 = 45.3 -> 45; (25 + 37) / 1.7 = 36.5 -> 36.
        {1.7, {37, 37}, {40, 25}, {45, 36}, {10, 20, 110, 70}, {-20, -3, 150, 82}, {76, 61}},
    };
    for (const Case& c : cases) {
        const CCanvasView view{c.zoom, c.scroll};
        SCOPED_TRACE(testing::Message()
                     << "zoom " << c.zoom << " scroll " << c.scroll.x() << "," << c.scroll.y());
        EXPECT_EQ(view.ScreenToVirtual(c.client), c.unit);
        EXPECT_EQ(view.VirtualToScreen(c.canvas), c.onScreen);
        EXPECT_EQ(view.ScreenToCanvasPixels(c.client), c.canvasPixels);
    }
}

TEST(CanvasView, RectanglesComeBackInOrder)
{
    const CCanvasView view{2.0, {10, 0}};
    EXPECT_EQ(view.VirtualToScreen(100, 50, 20, 10), (DiagramRect{30, 20, 190, 100}));
    EXPECT_EQ(view.ScreenToVirtual(DiagramRect{190, 100, 30, 20}), (DiagramRect{20, 10, 100, 50}));
}

TEST(CanvasView, SnapsToTheNearestGridLine)
{
    struct Case
    {
        double value;
        int spacing;
        double snapped;
    };
    const Case cases[] = {
        {74, 50, 50}, {75, 50, 100}, {124.9, 50, 100}, {0, 8, 0},
        {3.9, 8, 0},  {4, 8, 8},     {13, 0, 13}, // no grid: left alone
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SnapToGrid(c.value, c.spacing), c.snapped)
            << c.value << " / " << c.spacing;
    }
}
