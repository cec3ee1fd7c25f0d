#include "platform/grid/GridCtrl.h"
#include "platform/grid/InPlaceEdit.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleHints>
#include <QValidator>

namespace {
constexpr int kResizeCapture = 3; // pixels either side of an edge that start a resize
}

// ---- resizing -----------------------------------------------------------------------------

bool CGridCtrl::columnResizeTarget(const QPoint& p, CCellRange& block) const
{
    if (!m_columnResize || p.y() >= fixedHeight())
        return false;
    const CCellID id = CellFromPoint(p);
    if (!id.IsValid())
        return false;
    const CCellRange b = blockOf(id.row, id.col);
    const int left = columnX(b.minCol);
    const int right = columnX(b.maxCol) + GetColumnWidth(b.maxCol);
    if (p.x() > right - kResizeCapture) {
        block = b;
        return true;
    }
    if (p.x() < left + kResizeCapture && b.minCol > 0) {
        // The edge belongs to the block on the left.
        block = blockOf(id.row, b.minCol - 1);
        if (block.maxCol != b.minCol - 1)
            block = {id.row, b.minCol - 1, id.row, b.minCol - 1};
        return true;
    }
    return false;
}

bool CGridCtrl::rowResizeTarget(const QPoint& p, CCellRange& block) const
{
    if (!m_rowResize || p.x() >= fixedWidth())
        return false;
    const CCellID id = CellFromPoint(p);
    if (!id.IsValid())
        return false;
    const CCellRange b = blockOf(id.row, id.col);
    const int top = rowY(b.minRow);
    const int bottom = rowY(b.maxRow) + GetRowHeight(b.maxRow);
    if (p.y() > bottom - kResizeCapture) {
        block = b;
        return true;
    }
    if (p.y() < top + kResizeCapture && b.minRow > 0) {
        block = blockOf(b.minRow - 1, id.col);
        if (block.maxRow != b.minRow - 1)
            block = {b.minRow - 1, id.col, b.minRow - 1, id.col};
        return true;
    }
    return false;
}

// ---- mouse --------------------------------------------------------------------------------

void CGridCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    finishEdit(true);
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (columnResizeTarget(p, m_dragBlock)) {
            m_drag = Drag::Column;
            return;
        }
        if (rowResizeTarget(p, m_dragBlock)) {
            m_drag = Drag::Row;
            return;
        }
    }
    const CCellID id = CellFromPoint(p);
    if (event->button() == Qt::LeftButton)
        m_press = {id, event->timestamp(), event->globalPosition().toPoint()};
    if (event->button() == Qt::RightButton) {
        // The menu acts on the selection: a press outside it selects the cell under the
        // pointer first, one inside it keeps it.
        if (id.IsValid() && id.row >= m_fixedRows && id.col >= m_fixedCols &&
            !m_selected.count({id.row, id.col}))
            selectForClick(id, Qt::NoModifier);
        emit rightClicked(id.row, id.col);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (id.IsValid()) {
        const bool fixedRow = id.row < m_fixedRows;
        const bool fixedCol = id.col < m_fixedCols;
        if (!fixedRow && !fixedCol) {
            selectForClick(id, event->modifiers());
            if (cell(id.row, id.col)->type == GridCellType::Check && isEnabled() &&
                p.x() < columnX(id.col) + 4 + style()->pixelMetric(QStyle::PM_IndicatorWidth))
                toggleCheck(id.row, id.col);
        } else if (fixedCol && !fixedRow) {
            // A click on a row header selects the row.
            moveFocus(id.row, m_fixedCols, event->modifiers());
            SetSelectedRange(id.row, m_fixedCols, id.row, m_cols - 1);
        } else if (fixedRow && !fixedCol && m_headerSort) {
            m_sortAscending = !(m_sortColumn == id.col && m_sortAscending);
            m_sortColumn = id.col;
            SortTextItems(id.col, m_sortAscending);
        } else if (fixedRow && !fixedCol && m_fixedRowSelection && !m_listMode) {
            SetSelectedRange(m_fixedRows, id.col, GetRowCount() - 1, id.col);
        }
    }
    emit clicked(id.row, id.col);
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_drag != Drag::None) {
        viewport()->setCursor(m_drag == Drag::Column ? Qt::SplitHCursor : Qt::SplitVCursor);
        return;
    }
    CCellRange unused;
    if (columnResizeTarget(p, unused))
        viewport()->setCursor(Qt::SplitHCursor);
    else if (rowResizeTarget(p, unused))
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
    if (event->buttons() & Qt::LeftButton && !m_listMode && m_anchor.IsValid()) {
        const CCellID id = CellFromPoint(p);
        if (id.IsValid() && id.row >= m_fixedRows && id.col >= m_fixedCols)
            moveFocus(id.row, id.col, Qt::ShiftModifier);
    }
    const CCellID id = CellFromPoint(p);
    m_lastHover = id;
    emit cellHovered(id.row, id.col);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None)
        return;
    const QPoint p = event->position().toPoint();
    const CCellRange b = m_dragBlock;
    // The block's first column (row) takes what the drag leaves over for the block.
    if (m_drag == Drag::Column) {
        int others = 0;
        for (int c = b.minCol + 1; c <= b.maxCol; ++c)
            others += GetColumnWidth(c);
        const int blockWidth = std::max(0, p.x() - columnX(b.minCol));
        SetColumnWidth(b.minCol, std::max(0, blockWidth - others));
    } else {
        int others = 0;
        for (int r = b.minRow + 1; r <= b.maxRow; ++r)
            others += GetRowHeight(r);
        const int blockHeight = std::max(0, p.y() - rowY(b.minRow));
        SetRowHeight(b.minRow, std::max(0, blockHeight - others));
    }
    m_drag = Drag::None;
    viewport()->unsetCursor();
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const CCellID id = aimedCell(event);
    emit doubleClicked(id.row, id.col);
    if (id.IsValid())
        EditCell(id.row, id.col);
}

// The press that a double click replaces is not delivered: the click before it tells the cell.
CCellID CGridCtrl::aimedCell(const QMouseEvent* event) const
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool sameClick =
        event->timestamp() - m_press.time <= quint64(hints->mouseDoubleClickInterval()) &&
        (event->globalPosition().toPoint() - m_press.global).manhattanLength() <=
            hints->mouseDoubleClickDistance();
    return sameClick && IsValid(m_press.cell.row, m_press.cell.col)
               ? m_press.cell
               : CellFromPoint(event->position().toPoint());
}

void CGridCtrl::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    if (m_lastHover.IsValid())
        emit cellHovered(-1, -1);
    m_lastHover = {};
}

// ---- selection by mouse and keys ------------------------------------------------------------

void CGridCtrl::selectForClick(const CCellID& id, Qt::KeyboardModifiers mods)
{
    moveFocus(id.row, id.col, mods);
}

void CGridCtrl::moveFocus(int row, int col, Qt::KeyboardModifiers mods)
{
    if (!IsValid(row, col))
        return;
    const bool extend = (mods & Qt::ShiftModifier) && m_anchor.IsValid() && !m_singleRow;
    const bool add = (mods & Qt::ControlModifier) && !m_singleRow;
    const int firstCol = m_listMode ? m_fixedCols : col;
    const int lastCol = m_listMode ? m_cols - 1 : col;
    if (extend) {
        const int r0 = std::min(row, m_anchor.row), r1 = std::max(row, m_anchor.row);
        const int c0 = m_listMode ? firstCol : std::min(col, m_anchor.col);
        const int c1 = m_listMode ? lastCol : std::max(col, m_anchor.col);
        SetSelectedRange(r0, c0, r1, c1);
    } else {
        if (!add)
            ClearSelection();
        for (int c = firstCol; c <= lastCol; ++c)
            setSelected(row, c, true);
        m_anchor = {row, col};
    }
    const bool moved = !(m_focus == CCellID{row, col});
    SetFocusCell(row, col);
    EnsureVisible(row, col);
    if (moved)
        emit selChanged(row, col);
}

void CGridCtrl::toggleCheck(int row, int col)
{
    auto* c = cell(row, col);
    c->checked = !c->checked;
    viewport()->update();
    emit checkToggled(row, col, c->checked);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const CCellID f = m_focus.IsValid() ? m_focus : CCellID{m_fixedRows, m_fixedCols};
    int row = f.row, col = f.col;
    const int page = std::max(1, (viewport()->height() - fixedHeight()) / m_defaultHeight);
    switch (event->key()) {
    case Qt::Key_Up:
        row = m_focus.IsValid() ? row - 1 : row;
        break;
    case Qt::Key_Down:
        row = m_focus.IsValid() ? blockOf(row, col).maxRow + 1 : row;
        break;
    case Qt::Key_Left:
        col = m_focus.IsValid() ? col - 1 : col;
        break;
    case Qt::Key_Right:
        col = m_focus.IsValid() ? blockOf(row, col).maxCol + 1 : col;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        row = m_fixedRows;
        break;
    case Qt::Key_End:
        row = GetRowCount() - 1;
        break;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_focus.IsValid())
            EditCell(m_focus.row, m_focus.col);
        return;
    case Qt::Key_Space:
        if (m_focus.IsValid() && cell(m_focus.row, m_focus.col)->type == GridCellType::Check)
            toggleCheck(m_focus.row, m_focus.col);
        return;
    default:
        // Typing on an editable cell starts editing it with the typed text.
        if (m_focus.IsValid() && !event->text().isEmpty() && event->text().at(0).isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            EditCell(m_focus.row, m_focus.col)) {
            m_editor->setText(event->text());
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Keys move only among the scrolling cells; a grid of fixed cells alone has none.
    if (GetRowCount() <= m_fixedRows || m_cols <= m_fixedCols)
        return;
    row = std::clamp(row, m_fixedRows, GetRowCount() - 1);
    col = std::clamp(col, m_fixedCols, m_cols - 1);
    if (const auto* c = cell(row, col); c && c->IsMergedWithOthers()) {
        row = c->GetMergeOwner().row;
        col = c->GetMergeOwner().col;
    }
    moveFocus(row, col, event->modifiers());
}

// ---- in-place editing ---------------------------------------------------------------------

bool CGridCtrl::EditCell(int row, int col)
{
    if (const auto* c = cell(row, col); c && c->IsMergedWithOthers()) {
        row = c->GetMergeOwner().row;
        col = c->GetMergeOwner().col;
    }
    if (!IsCellEditable(row, col) || cell(row, col)->type == GridCellType::Check)
        return false;
    finishEdit(true);
    EnsureVisible(row, col);
    QRect rect;
    if (!GetMergedCellRect(row, col, rect))
        return false;
    m_editCell = {row, col};
    m_editOldText = GetItemText(row, col);
    emit beginLabelEdit(row, col);
    if (!m_editor) {
        m_editor = new CInPlaceEdit(viewport());
        m_editor->setFrame(false);
        connect(m_editor, &CInPlaceEdit::finished, this, &CGridCtrl::finishEdit);
    }
    auto it = m_validators.find(col);
    m_editor->setValidator(it != m_validators.end() ? it->second.data() : nullptr);
    m_editor->setFont(cell(row, col)->font.value_or(font()));
    m_editor->setText(m_editOldText);
    m_editor->setGeometry(rect.adjusted(1, 1, 0, 0));
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void CGridCtrl::finishEdit(bool accept)
{
    if (!m_editor || !m_editCell.IsValid())
        return;
    const CCellID id = m_editCell;
    m_editCell = {};
    const QString text = m_editor->text();
    m_editor->hide();
    if (hasFocus() || m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    // A text the column's validator refuses is never stored.
    if (!accept || !m_editor->hasAcceptableInput() || !IsValid(id.row, id.col))
        return;
    const bool changed = text != m_editOldText;
    if (changed)
        SetItemText(id.row, id.col, text);
    emit endLabelEdit(id.row, id.col, changed);
}
