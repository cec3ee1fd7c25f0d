#include "core/base/Geometry.h"

#include <gtest/gtest.h>

namespace {

// Boxes and answers are written as (left, top, right, bottom).
QRect Box(int l, int t, int r, int b)
{
    return QRect(l, t, r - l, b - t);
}

} // namespace

TEST(Geometry, FitRectKeepAspect)
{
    struct Case
    {
        int w, h;
        QRect box, want;
    };
    const Case cases[] = {
        {100, 50, Box(0, 0, 52, 52), Box(1, 13, 51, 38)},   // wider than the box
        {50, 100, Box(0, 0, 52, 52), Box(13, 1, 38, 51)},   // taller
        {10, 10, Box(10, 20, 62, 72), Box(11, 21, 61, 71)}, // enlarged to fill
        {51, 49, Box(0, 0, 52, 52), Box(1, 1, 51, 51)},     // about the inner size
        {200, 100, Box(5, 5, 107, 57), Box(6, 6, 106, 56)}, // exact aspect
        {0, 0, Box(0, 0, 52, 52), Box(1, 1, 51, 51)},       // picture without size
        {100, 50, Box(0, 0, 2, 2), Box(1, 1, 1, 1)},        // no room inside
        {100, 50, Box(0, 0, 1, 40), Box(1, 1, 0, 39)},      // box narrower than its margins
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitRectKeepAspect(c.w, c.h, c.box), c.want) << c.w << "x" << c.h;
}

TEST(Geometry, RouteConnector)
{
    const QRect box = Box(100, 0, 200, 300);
    struct Case
    {
        const char* name;
        bool rightSide;
        QPoint start, end;
        QList<QPoint> want;
    };
    const Case cases[] = {
        {"to the right", false, {10, 50}, {90, 50}, {{10, 50}, {25, 35}, {75, 35}, {90, 50}}},
        {"to the left", true, {90, 50}, {10, 50}, {{10, 50}, {25, 35}, {75, 35}, {90, 50}}},
        {"below, around the right side",
         true,
         {150, 50},
         {150, 250},
         {{150, 50},
          {165, 35},
          {205, 35},
          {210, 40},
          {210, 230},
          {205, 235},
          {165, 235},
          {150, 250}}},
        {"below, around the left side",
         false,
         {150, 50},
         {150, 250},
         {{150, 50}, {135, 35}, {95, 35}, {90, 40}, {90, 230}, {95, 235}, {135, 235}, {150, 250}}},
        {"same point", true, {10, 10}, {10, 10}, {}},
        {"diagonal", true, {10, 10}, {40, 60}, {}},
        {"above", true, {150, 250}, {150, 50}, {}},
    };
    for (const Case& c : cases) {
        QList<QPoint> points{{-1, -1}};
        RouteConnector(points, c.rightSide, c.start, box, c.end);
        EXPECT_EQ(points, c.want) << c.name;
    }
}
