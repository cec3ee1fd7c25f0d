#include "core/ui/ScrollWindow.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

class CScrollWindow::ContentsCanvas : public QWidget
{
public:
    explicit ContentsCanvas(CScrollWindow* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_owner->OnDraw(painter);
    }

private:
    CScrollWindow* m_owner;
};

namespace {

constexpr int kWheelDelta = 120;

bool Usable(const QScrollBar* bar)
{
    return bar->isEnabled() && bar->maximum() > bar->minimum();
}

// MulDiv: the product over the divisor, rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    const qint64 p = qint64(a) * b;
    const qint64 half = c / 2;
    return int((p >= 0 ? p + half : p - half) / c);
}

// The lines a wheel notch scrolls, as the desktop sets them now; 3 where it sets none.
int WheelScrollLines()
{
    const int lines = QApplication::wheelScrollLines();
    return lines > 0 ? lines : 3;
}

} // namespace

CScrollWindow::CScrollWindow(QWidget* parent) : QScrollArea(parent)
{
    setWidget(new ContentsCanvas(this));
    setWidgetResizable(false);
    widget()->resize(0, 0);
}

void CScrollWindow::SetScrollSizes(QSize total, QSize page, QSize line)
{
    m_sizeTotal = total;
    m_sizePage = page;
    m_sizeLine = line;
    if (m_sizePage.width() == 0) {
        m_sizePage.setWidth(total.width() / 10);
    }
    if (m_sizePage.height() == 0) {
        m_sizePage.setHeight(total.height() / 10);
    }
    if (m_sizeLine.width() == 0) {
        m_sizeLine.setWidth(m_sizePage.width() / 10);
    }
    if (m_sizeLine.height() == 0) {
        m_sizeLine.setHeight(m_sizePage.height() / 10);
    }
    widget()->resize(total);
    horizontalScrollBar()->setSingleStep(std::max(1, m_sizeLine.width()));
    verticalScrollBar()->setSingleStep(std::max(1, m_sizeLine.height()));
    horizontalScrollBar()->setPageStep(std::max(1, m_sizePage.width()));
    verticalScrollBar()->setPageStep(std::max(1, m_sizePage.height()));
}

bool CScrollWindow::OnScrollBy(QSize delta, bool doScroll)
{
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const int x = Usable(h) ? std::clamp(h->value() + delta.width(), 0, h->maximum()) : h->value();
    const int y = Usable(v) ? std::clamp(v->value() + delta.height(), 0, v->maximum()) : v->value();
    if (x == h->value() && y == v->value()) {
        return false;
    }
    if (doScroll) {
        h->setValue(x);
        v->setValue(y);
    }
    return true;
}

void CScrollWindow::OnDraw(QPainter&) {}

void CScrollWindow::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const bool vertical = Usable(verticalScrollBar());
    if (!vertical && !Usable(horizontalScrollBar())) {
        event->ignore();
        return;
    }
    const int page = vertical ? m_sizePage.height() : m_sizePage.width();
    const int line = vertical ? m_sizeLine.height() : m_sizeLine.width();
    const int n = MulDiv(-delta, WheelScrollLines(), kWheelDelta);
    int step = 0;
    if (n == -1) {
        step = delta > 0 ? -page : page;
    } else {
        step = std::min(n * line, page); // at most one page downward
    }
    OnScrollBy(vertical ? QSize(0, step) : QSize(step, 0), true);
    event->accept();
}
