#include "core/base/Files.h"
#include "core/base/Interaction.h"
#include "platform/grid/GridCtrl.h"
#include "platform/grid/PictureFit.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QStyleOptionButton>

namespace {
constexpr int kTextMargin = 4;
constexpr double kScreenDpi = 96.0;
} // namespace

QRect CGridCtrl::blockRect(const CCellRange& b) const
{
    return QRect(QPoint(columnX(b.minCol), rowY(b.minRow)),
                 QPoint(columnX(b.maxCol) + GetColumnWidth(b.maxCol) - 1,
                        rowY(b.maxRow) + GetRowHeight(b.maxRow) - 1));
}

// Draws one cell (or the block it owns) into rect, whose last column and row of pixels hold
// the grid lines.
void CGridCtrl::drawCell(QPainter& painter, int row, int col, const QRect& rect) const
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const CGridCellBase& c = m_cells[size_t(row) * size_t(m_cols) + size_t(col)];
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    QColor text = c.fgColour.isValid() ? c.fgColour : palette().color(QPalette::Text);

    if (!c.m_strPicture.isEmpty()) {
        // A picture cell has no background and shows neither selection nor focus.
        // Names from the product tables may differ in letter case from the files.
        QImage image;
        if (LoadBitmapInto(c.m_strPicture, image)) {
            const QRect to = FitPictureInCell(image.size(), rect.left(), rect.top(), rect.right(),
                                              rect.bottom());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(to, image);
        }
    } else {
        QColor bk = c.bkColour.isValid() ? c.bkColour : (fixed ? m_fixedBk : m_gridBk);
        if (!fixed && (c.state & GVIS_SELECTED)) {
            bk = palette().color(QPalette::Highlight);
            text = palette().color(QPalette::HighlightedText);
        }
        painter.fillRect(inner, bk);
        if (fixed) {
            painter.setPen(bk.lighter(130));
            painter.drawLine(inner.topLeft(), inner.topRight());
            painter.drawLine(inner.topLeft(), inner.bottomLeft());
        }
        if (!fixed && !m_listMode && (c.state & GVIS_FOCUSED)) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.drawRect(inner.adjusted(1, 1, -1, -1));
        }
    }

    painter.setPen(m_lineColour);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    QRect textRect = inner.adjusted(kTextMargin, 0, -kTextMargin, 0);
    if (c.type == GridCellType::Check) {
        QStyleOptionButton box;
        const int size = style()->pixelMetric(QStyle::PM_IndicatorWidth);
        box.rect = QRect(inner.left() + kTextMargin, inner.center().y() - size / 2, size, size);
        box.state = (c.checked ? QStyle::State_On : QStyle::State_Off) |
                    (isEnabled() ? QStyle::State_Enabled : QStyle::State_None);
        box.palette = palette();
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        textRect.setLeft(box.rect.right() + kTextMargin);
    }
    if (c.text.isEmpty())
        return;
    painter.setFont(c.font.value_or(font()));
    painter.setPen(isEnabled() ? text : palette().color(QPalette::Disabled, QPalette::Text));
    int flags = Qt::AlignVCenter | (fixed ? Qt::AlignHCenter : Qt::AlignLeft);
    QString shown = c.text;
    if (c.text.contains(QLatin1Char('\n')))
        flags |= Qt::TextWordWrap;
    else
        shown = painter.fontMetrics().elidedText(c.text, Qt::ElideRight, textRect.width());
    painter.drawText(textRect, flags, shown);
}

void CGridCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), m_gridBk);
    updatePositions();
    const int width = viewport()->width(), height = viewport()->height();
    const int fixedW = fixedWidth(), fixedH = fixedHeight();

    auto visible = [](int fixedCount, int first, int count, auto pos, int limit) {
        std::vector<int> out;
        for (int i = 0; i < fixedCount; ++i)
            out.push_back(i);
        for (int i = first; i < count && pos(i) < limit; ++i)
            out.push_back(i);
        return out;
    };
    const auto rows = visible(
        m_fixedRows, m_topRow, GetRowCount(), [this](int r) { return rowY(r); }, height);
    const auto cols = visible(
        m_fixedCols, m_leftCol, m_cols, [this](int c) { return columnX(c); }, width);

    // Each block is drawn once, by its owner, clipped to the areas its cells lie in: a block
    // whose owner is scrolled out still shows in its visible cells.
    struct Draw
    {
        int kind; // 0 scrolling cells, 1 fixed column, 2 fixed row, 3 corner: drawn in order
        int row, col;
        CCellRange block;
    };
    std::vector<Draw> draws;
    std::set<std::pair<int, int>> owners;
    for (int r : rows)
        for (int c : cols) {
            const CGridCellBase& cell = m_cells[size_t(r) * size_t(m_cols) + size_t(c)];
            CCellID owner{r, c};
            CCellRange block{r, c, r, c};
            if (cell.IsMergedWithOthers() || cell.OwnsBlock()) {
                owner = cell.IsMergedWithOthers() ? cell.GetMergeOwner() : owner;
                if (!owners.insert({owner.row, owner.col}).second)
                    continue;
                block = blockOf(owner.row, owner.col);
            }
            const int kind = (owner.row < m_fixedRows ? 2 : 0) + (owner.col < m_fixedCols ? 1 : 0);
            draws.push_back({kind, owner.row, owner.col, block});
        }
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw& a, const Draw& b) { return a.kind < b.kind; });
    for (const Draw& d : draws) {
        const int x0 = d.block.minCol < m_fixedCols ? 0 : fixedW;
        const int x1 = d.block.maxCol < m_fixedCols ? fixedW : width;
        const int y0 = d.block.minRow < m_fixedRows ? 0 : fixedH;
        const int y1 = d.block.maxRow < m_fixedRows ? fixedH : height;
        const QRect area(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
        const QRect rect = blockRect(d.block);
        // A block reaching out of view is drawn into its visible part, so its text shows.
        const QRect shown = d.block.Count() > 1 ? rect.intersected(area) : rect;
        painter.setClipRect(area);
        drawCell(painter, d.row, d.col, shown);
    }
    // Cells draw their right and bottom lines; the outer left and top edges close the table.
    painter.setClipping(false);
    if (m_cols == 0 || GetRowCount() == 0)
        return;
    painter.setPen(m_lineColour);
    const int right = std::min(width, columnX(m_cols - 1) + GetColumnWidth(m_cols - 1)) - 1;
    const int bottom =
        std::min(height, rowY(GetRowCount() - 1) + GetRowHeight(GetRowCount() - 1)) - 1;
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
}

// ---- printing -----------------------------------------------------------------------------

// Draws the fixed rows and the rows firstRow..lastRow at the painter's origin, in grid pixels.
// A block prints over its cells on this page; a covered cell prints nothing of its own.
void CGridCtrl::printPage(QPainter& painter, int firstRow, int lastRow) const
{
    const int fixedH = fixedHeight();
    auto y = [&](int r) {
        return r < m_fixedRows ? m_rowPos[size_t(r)]
                               : fixedH + m_rowPos[size_t(r)] - m_rowPos[size_t(firstRow)];
    };
    const int bodyBottom = fixedH + m_rowPos[size_t(lastRow) + 1] - m_rowPos[size_t(firstRow)];
    auto printRow = [&](int r) {
        for (int c = 0; c < m_cols; ++c) {
            const CGridCellBase& cell = m_cells[size_t(r) * size_t(m_cols) + size_t(c)];
            if (cell.IsMergedWithOthers())
                continue;
            const CCellRange b = cell.OwnsBlock() ? cell.GetMergeRange() : CCellRange{r, c, r, c};
            const int lastR = r < m_fixedRows ? b.maxRow : std::min(b.maxRow, lastRow);
            const QRect rect(QPoint(m_colPos[size_t(b.minCol)], y(r)),
                             QPoint(m_colPos[size_t(b.maxCol) + 1] - 1,
                                    std::min(y(lastR) + GetRowHeight(lastR), bodyBottom) - 1));
            drawCell(painter, r, c, rect);
        }
    };
    for (int r = 0; r < m_fixedRows; ++r)
        printRow(r);
    for (int r = firstRow; r <= lastRow; ++r)
        printRow(r);
}

bool CGridCtrl::Print(QPrinter* printer)
{
    QPrinter own(QPrinter::HighResolution);
    if (!printer) {
        printer = &own;
        if (!Interaction().choosePrinter(this, printer))
            return false;
    }
    finishEdit(true);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    updatePositions();
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    const int gridWidth = std::max(1, m_colPos[size_t(m_cols)]);
    const double scale =
        std::min(printer->resolution() / kScreenDpi, page.width() / double(gridWidth));
    const int bodyHeight = std::max(1, int(page.height() / scale) - fixedHeight());
    painter.scale(scale, scale);

    int first = m_fixedRows;
    const int rows = GetRowCount();
    do {
        int last = first;
        while (last + 1 < rows &&
               m_rowPos[size_t(last) + 2] - m_rowPos[size_t(first)] <= bodyHeight)
            ++last;
        if (first < rows)
            printPage(painter, first, last);
        else
            printPage(painter, first, first - 1);
        first = last + 1;
        if (first < rows)
            printer->newPage();
    } while (first < rows);
    return painter.end();
}
