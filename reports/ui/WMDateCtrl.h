#pragma once

#include "reports/CalendarMonth.h"

#include <QWidget>

// The month calendar of the economics window: six weeks of seven days, Monday first, each
// day with two small bar charts of its 24 hours, the operating schedule ("On/Shut") and the
// electricity price ("Electric Charge"). The cells hold the values the window copies in.
class CWMDateCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CWMDateCtrl(QWidget* parent = nullptr);

    // As CCalendarMonth's, and the control is repainted.
    void SetDate(const QDate& date);
    CWVCellData* FindCell(const QDate& date) { return m_Month.FindCell(date); }
    void GetVisibleRange(QDate& first, QDate& last) const { m_Month.GetVisibleRange(first, last); }
    CCalendarMonth& Month() { return m_Month; }
    // The cell of the last mouse press inside a cell; none after a press outside every cell.
    CWVCellData* CurrentCell() const { return m_pCurrent; }

    // The height of the weekday header.
    int HeaderHeight() const;

signals:
    // A left press in a cell, a right button released over a cell after a press in one, a
    // left double click in a cell; each carries the current cell.
    void clicked(CWVCellData* cell);
    void rightClicked(CWVCellData* cell, const QPoint& globalPos);
    void doubleClicked(CWVCellData* cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The cells' rectangles for the control's size; the six rows share the height under the
    // header, so the last one is never cut off.
    void Layout();
    CWVCellData* CellAt(const QPoint& point);
    void Press(const QPoint& point);
    void PaintCell(QPainter& painter, const CWVCellData& cell) const;

    CCalendarMonth m_Month;
    CWVCellData* m_pCurrent = nullptr;
    QFont m_Font;
};
