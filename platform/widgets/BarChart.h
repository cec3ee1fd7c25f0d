#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

struct ChartBar
{
    QString label;
    double value = 0.0;
    QColor colour;
};

// The value axis of a chart: from low to high in equal steps of a "round" size (1, 2 or 5
// times a power of ten), always holding 0 and every value shown.
struct ChartAxis
{
    double low = 0.0;
    double high = 1.0;
    double step = 0.2;
};
ChartAxis NiceAxis(double minValue, double maxValue, int maxSteps = 5);

// A bar chart: a title, a value axis scaled to the bars, one bar per value from left to right
// with its label underneath, over a background colour and an optional grid of columns and
// rows. Bars added without repainting are drawn at the next Refresh.
class CBarChart : public QWidget
{
    Q_OBJECT

public:
    explicit CBarChart(QWidget* parent = nullptr);

    // A child window over rect of parent; the id becomes the object name "barchart<id>".
    // False, and nothing shown, without a parent or over an empty rectangle.
    bool Create(const QRect& rect, QWidget* parent, int id);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_title; }
    void SetBKColor(const QColor& colour);
    QColor GetBKColor() const { return m_background; }
    // Lines dividing the plot into columns and rows; 0 draws none that way.
    void SetGridLines(int columns, int rows);

    void AddBar(double value, const QString& label, const QColor& colour, bool repaint = false);
    void RemoveAll();
    void Refresh();

    int GetBarCount() const { return int(m_bars.size()); }
    const ChartBar& GetBar(int index) const { return m_bars.at(index); }

    // Geometry of what is drawn, in widget coordinates.
    ChartAxis Axis() const;
    QRect PlotRect() const;
    QRect BarRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int valueY(double value, const ChartAxis& axis, const QRect& plot) const;

    QString m_title;
    QColor m_background = Qt::white;
    int m_gridColumns = 0;
    int m_gridRows = 0;
    std::vector<ChartBar> m_bars;
};
