#include "platform/widgets/BarChart.h"

#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

TEST(BarChartAxis, RoundStepsHoldZeroAndEveryValue)
{
    struct Case
    {
        double min, max;
        double low, high, step;
    };
    const Case cases[] = {
        {0, 100, 0, 100, 20},     // 24 schedule values of 100 %
        {0, 2377, 0, 2500, 500},  // an hourly cooling load in W
        {0, 0.15, 0, 0.15, 0.05}, // small values
        {0, 0.16, 0, 0.2, 0.05},
        {-640, 1500, -1000, 1500, 500}, // a fresh-air item cooling below zero
        {0, 0, 0, 1, 0.2},              // nothing to scale: a unit axis, no division by 0
        {35, 90, 0, 100, 20},           // bars stand on 0, not on their smallest value
    };
    for (const Case& c : cases) {
        const ChartAxis axis = NiceAxis(c.min, c.max);
        EXPECT_NEAR(axis.low, c.low, 1e-9) << c.min << ".." << c.max;
        EXPECT_NEAR(axis.high, c.high, 1e-9) << c.min << ".." << c.max;
        EXPECT_NEAR(axis.step, c.step, 1e-9) << c.min << ".." << c.max;
    }
}

TEST(BarChart, BarsScaleToTheAxisFromTheZeroLine)
{
    QWidget parent;
    CBarChart chart;
    ASSERT_TRUE(chart.Create(QRect(0, 0, 500, 300), &parent, 1007));
    chart.SetTitle("Load");
    for (int h = 0; h < 4; ++h)
        chart.AddBar(h * 50.0, QString::number(h), QColor(0, 255, 0));
    EXPECT_EQ(chart.GetBarCount(), 4);
    EXPECT_DOUBLE_EQ(chart.Axis().high, 150.0);

    const QRect plot = chart.PlotRect();
    const QRect full = chart.BarRect(3);
    const QRect third = chart.BarRect(1);
    EXPECT_NEAR(full.top(), plot.top(), 1); // the largest bar reaches the top of the axis
    EXPECT_NEAR(full.height(), 3 * third.height(), 2);
    EXPECT_EQ(full.bottom(), third.bottom()); // all stand on the zero line
    EXPECT_EQ(chart.BarRect(0).height(), 0);
    EXPECT_LT(chart.BarRect(0).right(), third.left()); // left to right in order
    EXPECT_EQ(full.width(), third.width());
    EXPECT_TRUE(chart.BarRect(4).isNull());

    chart.AddBar(-75.0, "4", QColor(0, 255, 0));
    const QRect below = chart.BarRect(4);
    EXPECT_EQ(below.top(), chart.BarRect(3).bottom() + 1); // hangs from the zero line
    EXPECT_DOUBLE_EQ(chart.Axis().low, -100.0);
    EXPECT_NEAR(below.height() * 2, chart.BarRect(3).height(), 2);

    chart.RemoveAll();
    EXPECT_EQ(chart.GetBarCount(), 0);
}

// Each value line's text stands whole left of the plot: an empty chart's axis runs 0, 0.2 ... 1.
TEST(BarChart, EveryValueOfTheAxisStandsWholeBesideThePlot)
{
    for (const double value : {0.0, 0.7, 1234.5}) {
        SCOPED_TRACE(value);
        QWidget parent;
        CBarChart chart;
        ASSERT_TRUE(chart.Create(QRect(0, 0, 500, 300), &parent, 1008));
        chart.AddBar(value, "1", QColor(0, 255, 0));
        const ChartAxis axis = chart.Axis();
        const QFontMetrics metrics = chart.fontMetrics();
        for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
            const QString text = QString::number(std::abs(v) < 1e-9 ? 0.0 : v, 'g', 6);
            // right-aligned in the room left of the plot, 4 pixels from it
            EXPECT_LE(metrics.horizontalAdvance(text), chart.PlotRect().left() - 4)
                << text.toStdString();
        }
    }
}

TEST(BarChart, DrawsBarsInTheirColourOverTheBackground)
{
    QWidget parent;
    CBarChart chart;
    ASSERT_TRUE(chart.Create(QRect(0, 0, 300, 200), &parent, 1005));
    chart.SetBKColor(QColor(255, 255, 240));
    chart.SetGridLines(24, 1);
    chart.AddBar(100.0, "1", QColor(255, 255, 0));
    const QImage image = chart.grab().toImage();
    EXPECT_EQ(image.pixelColor(chart.BarRect(0).center()), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(3, chart.height() / 2), QColor(255, 255, 240));
}

TEST(BarChart, CreationFailsWithoutAPlaceToDraw)
{
    QWidget parent;
    CBarChart chart;
    EXPECT_FALSE(chart.Create(QRect(0, 0, 300, 200), nullptr, 1));
    EXPECT_FALSE(chart.Create(QRect(10, 10, 0, 0), &parent, 1));
    EXPECT_TRUE(chart.Create(QRect(10, 10, 30, 20), &parent, 1));
    EXPECT_EQ(chart.parentWidget(), &parent);
}
