#include "vantro/ui/ProjectPageLayout.h"

#include <QWidget>
#include <algorithm>

namespace {

// A field is never narrower than this, in either arrangement.
constexpr int kLeastFieldWidth = 150;

void Space(QGridLayout& grid)
{
    grid.setContentsMargins(12, 8, 12, 8);
    grid.setHorizontalSpacing(10);
    grid.setVerticalSpacing(5);
}

} // namespace

CProjectPageLayout::CProjectPageLayout(QWidget* parent) : QLayout(parent)
{
    Space(m_SideBySide);
    Space(m_Stacked);
    // The labels take the room there is before they wrap.
    m_SideBySide.setColumnMinimumWidth(1, kLeastFieldWidth);
    m_SideBySide.setColumnMinimumWidth(3, kLeastFieldWidth);
    m_SideBySide.setColumnStretch(0, 1);
    m_SideBySide.setColumnStretch(2, 1);
    m_Stacked.setColumnMinimumWidth(1, kLeastFieldWidth);
    m_Stacked.setColumnStretch(0, 1);
}

void CProjectPageLayout::addWidget(QWidget* widget, int row, int column, int columns)
{
    addChildWidget(widget);
    place(widget, row, column, columns);
}

void CProjectPageLayout::addItem(QLayoutItem* item)
{
    QWidget* widget = item->widget();
    delete item;
    if (widget)
        place(widget, m_SideBySide.rowCount(), 0, 4);
}

void CProjectPageLayout::place(QWidget* widget, int row, int column, int columns)
{
    m_SideBySide.addItem(new QWidgetItem(widget), row, column, 1, columns);
    // Stacked, a row's right pair or choice takes the row below its left one.
    const bool right = column >= 2 && columns <= 2;
    m_Stacked.addItem(new QWidgetItem(widget), 2 * row + (right ? 1 : 0),
                      right ? column - 2 : column, 1, std::min(columns, 2));
    // The rows keep to the top of a taller page.
    for (QGridLayout* grid : {&m_SideBySide, &m_Stacked}) {
        const int below = grid->rowCount();
        for (int r = 0; r < below; ++r)
            grid->setRowStretch(r, 0);
        grid->setRowStretch(below, 1);
    }
    invalidate();
}

const QGridLayout& CProjectPageLayout::at(int width) const
{
    return width >= m_SideBySide.minimumSize().width() ? m_SideBySide : m_Stacked;
}

bool CProjectPageLayout::SideBySide() const
{
    return m_bSideBySide;
}

int CProjectPageLayout::Column(QWidget* widget) const
{
    const QGridLayout& grid = m_bSideBySide ? m_SideBySide : m_Stacked;
    for (int i = 0; i < grid.count(); ++i)
        if (grid.itemAt(i)->widget() == widget) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid.getItemPosition(i, &row, &column, &rows, &columns);
            return column;
        }
    return -1;
}

QSize CProjectPageLayout::sizeHint() const
{
    return (m_bSideBySide ? m_SideBySide : m_Stacked).sizeHint();
}

QSize CProjectPageLayout::minimumSize() const
{
    // As narrow as stacked pairs, as low as pairs side by side: the height that a width needs
    // is its heightForWidth.
    return m_SideBySide.minimumSize().boundedTo(m_Stacked.minimumSize());
}

bool CProjectPageLayout::hasHeightForWidth() const
{
    return m_SideBySide.hasHeightForWidth() || m_Stacked.hasHeightForWidth();
}

int CProjectPageLayout::heightForWidth(int width) const
{
    const QGridLayout& grid = at(width);
    return grid.hasHeightForWidth() ? grid.heightForWidth(width) : grid.minimumSize().height();
}

Qt::Orientations CProjectPageLayout::expandingDirections() const
{
    return m_SideBySide.expandingDirections() | m_Stacked.expandingDirections();
}

void CProjectPageLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const bool sideBySide = &at(rect.width()) == &m_SideBySide;
    QGridLayout& grid = sideBySide ? m_SideBySide : m_Stacked;
    // A grid places its widgets only for a geometry other than its last: the other
    // arrangement has moved them since.
    if (sideBySide != m_bSideBySide)
        grid.invalidate();
    m_bSideBySide = sideBySide;
    grid.setGeometry(rect);
}

void CProjectPageLayout::invalidate()
{
    m_SideBySide.invalidate();
    m_Stacked.invalidate();
    QLayout::invalidate();
}

QLayoutItem* CProjectPageLayout::itemAt(int index) const
{
    return m_SideBySide.itemAt(index);
}

QLayoutItem* CProjectPageLayout::takeAt(int index)
{
    QLayoutItem* item = m_SideBySide.takeAt(index);
    if (!item)
        return nullptr;
    for (int i = 0; i < m_Stacked.count(); ++i)
        if (m_Stacked.itemAt(i)->widget() == item->widget()) {
            delete m_Stacked.takeAt(i);
            break;
        }
    invalidate();
    return item;
}

int CProjectPageLayout::count() const
{
    return m_SideBySide.count();
}
