#pragma once

#include <QScrollArea>
#include <QSize>

class QPainter;

// A child window that scrolls contents of a given size in pixels: bars appear when the
// contents do not fit and positions return to 0 when they do. Derived windows draw their
// contents in contents coordinates in OnDraw.
class CScrollWindow : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollWindow(QWidget* parent = nullptr);

    // A zero page dimension becomes the total / 10, then a zero line dimension the page / 10.
    void SetScrollSizes(QSize total, QSize page = QSize(0, 0), QSize line = QSize(0, 0));

    // Scrolls by the differences, each axis clamped to its bar's range; an axis without a
    // usable bar stays. False when neither axis would move; with doScroll clear nothing moves.
    bool OnScrollBy(QSize delta, bool doScroll = true);

    // The contents' canvas; labels and controls of derived windows live on it.
    QWidget* Canvas() const { return widget(); }

    QSize m_sizeTotal{0, 0};
    QSize m_sizePage{0, 0};
    QSize m_sizeLine{0, 0};

protected:
    virtual void OnDraw(QPainter& painter);
    void wheelEvent(QWheelEvent* event) override;

private:
    class ContentsCanvas;
};
