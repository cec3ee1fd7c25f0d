#include "platform/widgets/BarChart.h"

#include "core/base/Numbers.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 6;
constexpr int TitleHeight = 22;
constexpr int LabelHeight = 16;
constexpr double BarShare = 0.7; // of a bar's slot

// The smallest of 1, 2, 5 x 10^n that is at least x.
double RoundStep(double x)
{
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= x * (1 - 1e-12))
            return f * power;
    return 10.0 * power;
}

QString AxisText(double value)
{
    return FormatNumber("%g", std::abs(value) < 1e-9 ? 0.0 : value);
}

// The values of the axis's lines, low to high.
QList<double> AxisValues(const ChartAxis& axis)
{
    QList<double> values;
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step)
        values.append(v);
    return values;
}

} // namespace

ChartAxis NiceAxis(double minValue, double maxValue, int maxSteps)
{
    const double low = std::min(0.0, minValue);
    const double high = std::max(0.0, maxValue);
    if (!(high - low > 0) || !std::isfinite(high - low))
        return {};
    ChartAxis axis;
    axis.step = RoundStep((high - low) / std::max(1, maxSteps));
    axis.low = std::floor(low / axis.step) * axis.step;
    axis.high = std::ceil(high / axis.step) * axis.step;
    return axis;
}

CBarChart::CBarChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CBarChart::Create(const QRect& rect, QWidget* parent, int id)
{
    if (!parent || rect.isEmpty())
        return false;
    setParent(parent);
    setGeometry(rect);
    setObjectName(QStringLiteral("barchart%1").arg(id));
    show();
    return true;
}

void CBarChart::SetTitle(const QString& title)
{
    m_title = title;
    update();
}

void CBarChart::SetBKColor(const QColor& colour)
{
    m_background = colour;
    update();
}

void CBarChart::SetGridLines(int columns, int rows)
{
    m_gridColumns = std::max(0, columns);
    m_gridRows = std::max(0, rows);
    update();
}

void CBarChart::AddBar(double value, const QString& label, const QColor& colour, bool repaint)
{
    m_bars.push_back({label, value, colour});
    if (repaint)
        Refresh();
}

void CBarChart::RemoveAll()
{
    m_bars.clear();
}

void CBarChart::Refresh()
{
    update();
}

ChartAxis CBarChart::Axis() const
{
    double low = 0.0, high = 0.0;
    for (const ChartBar& bar : m_bars) {
        low = std::min(low, bar.value);
        high = std::max(high, bar.value);
    }
    return NiceAxis(low, high);
}

QRect CBarChart::PlotRect() const
{
    const ChartAxis axis = Axis();
    const QFontMetrics metrics = fontMetrics();
    // Every value line's text, not only the ends': "0.8" is wider than "0" and "1".
    int axisWidth = 0;
    for (const double v : AxisValues(axis))
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(AxisText(v)));
    const int top = Margin + (m_title.isEmpty() ? 0 : TitleHeight);
    return QRect(QPoint(Margin + axisWidth + 4, top),
                 QPoint(width() - 1 - Margin, height() - 1 - Margin - LabelHeight));
}

int CBarChart::valueY(double value, const ChartAxis& axis, const QRect& plot) const
{
    const double share = (value - axis.low) / (axis.high - axis.low);
    return plot.bottom() - int(std::lround(share * plot.height()));
}

QRect CBarChart::BarRect(int index) const
{
    if (index < 0 || index >= GetBarCount())
        return {};
    const ChartAxis axis = Axis();
    const QRect plot = PlotRect();
    const double slot = double(plot.width()) / GetBarCount();
    const int left = plot.left() + int(std::lround(slot * (index + (1 - BarShare) / 2)));
    const int width = std::max(1, int(std::lround(slot * BarShare)));
    const int zero = valueY(0.0, axis, plot);
    const int end = valueY(m_bars[index].value, axis, plot);
    return QRect(left, std::min(zero, end), width, std::abs(zero - end));
}

void CBarChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    if (!m_title.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(QRect(0, Margin, width(), TitleHeight), Qt::AlignHCenter | Qt::AlignTop,
                   m_title);
        p.setFont(font());
    }

    const ChartAxis axis = Axis();
    const QRect plot = PlotRect();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    // Value lines and their texts.
    for (const double v : AxisValues(axis)) {
        const int y = valueY(v, axis, plot);
        p.setPen(QColor(210, 210, 200));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y - 8, plot.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   AxisText(v));
    }
    p.setPen(QColor(160, 160, 160));
    for (int c = 1; c < m_gridColumns; ++c) {
        const int x = plot.left() + plot.width() * c / m_gridColumns;
        p.drawLine(x, plot.top(), x, plot.bottom());
    }
    for (int r = 1; r < m_gridRows; ++r) {
        const int y = plot.top() + plot.height() * r / m_gridRows;
        p.drawLine(plot.left(), y, plot.right(), y);
    }

    const double slot = GetBarCount() ? double(plot.width()) / GetBarCount() : 0.0;
    for (int i = 0; i < GetBarCount(); ++i) {
        const QRect bar = BarRect(i);
        p.fillRect(bar, m_bars[i].colour);
        p.setPen(m_bars[i].colour.darker(150));
        p.drawRect(bar);
        p.setPen(Qt::black);
        const int x = plot.left() + int(std::lround(slot * i));
        p.drawText(QRect(x, plot.bottom() + 2, int(std::lround(slot)), LabelHeight),
                   Qt::AlignHCenter | Qt::AlignTop, m_bars[i].label);
    }
    p.setPen(Qt::black);
    p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    const int zero = valueY(0.0, axis, plot);
    p.drawLine(plot.left(), zero, plot.right(), zero);
}

bool CBarChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int i = 0; i < GetBarCount(); ++i)
            if (BarRect(i).adjusted(0, -2, 0, 2).contains(help->pos())) {
                QToolTip::showText(help->globalPos(),
                                   m_bars[i].label + QStringLiteral(": ") +
                                       FormatNumber("%g", m_bars[i].value),
                                   this);
                return true;
            }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
