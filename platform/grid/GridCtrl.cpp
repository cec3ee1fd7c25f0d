#include "platform/grid/GridCtrl.h"

#include "platform/grid/InPlaceEdit.h"

#include <QScrollBar>
#include <QValidator>
#include <algorithm>
#include <numeric>

CGridCtrl::CGridCtrl(QWidget* parent)
    : QAbstractScrollArea(parent), m_fixedBk(palette().color(QPalette::Button)),
      m_gridBk(palette().color(QPalette::Base)), m_lineColour(palette().color(QPalette::Mid))
{
    m_defaultHeight = std::max(24, fontMetrics().height() + 8);
    m_defaultWidth = std::max(80, fontMetrics().averageCharWidth() * 12);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CGridCtrl::~CGridCtrl() = default;

bool CGridCtrl::Create(const QRect& rect, QWidget* parent, int id)
{
    setParent(parent);
    setGeometry(rect);
    m_id = id;
    setObjectName(QStringLiteral("grid%1").arg(id));
    show();
    return true;
}

bool CGridCtrl::IsValid(int row, int col) const
{
    return row >= 0 && col >= 0 && row < GetRowCount() && col < m_cols;
}

CGridCellBase* CGridCtrl::cell(int row, int col)
{
    return IsValid(row, col) ? &m_cells[size_t(row) * size_t(m_cols) + size_t(col)] : nullptr;
}

const CGridCellBase* CGridCtrl::cell(int row, int col) const
{
    return IsValid(row, col) ? &m_cells[size_t(row) * size_t(m_cols) + size_t(col)] : nullptr;
}

const CGridCellBase* CGridCtrl::GetCell(int row, int col) const
{
    return cell(row, col);
}

// ---- counts and sizes ---------------------------------------------------------------------

void CGridCtrl::SetRowCount(int rows)
{
    rows = std::max(0, rows);
    if (rows == GetRowCount())
        return;
    finishEdit(true); // the typed text reaches its cell while the cell is still there
    if (rows < GetRowCount()) {
        for (auto it = m_selected.begin(); it != m_selected.end();)
            it = it->first >= rows ? m_selected.erase(it) : std::next(it);
        if (m_focus.row >= rows)
            m_focus = {};
    }
    m_cells.resize(size_t(rows) * size_t(m_cols));
    m_rows = rows;
    m_heights.resize(size_t(rows), m_defaultHeight);
    m_fixedRows = std::min(m_fixedRows, rows);
    clipMerges();
    sizesChanged();
}

void CGridCtrl::SetColumnCount(int cols)
{
    cols = std::max(0, cols);
    if (cols == m_cols)
        return;
    finishEdit(true);
    if (cols < m_cols) {
        for (auto it = m_selected.begin(); it != m_selected.end();)
            it = it->second >= cols ? m_selected.erase(it) : std::next(it);
        if (m_focus.col >= cols)
            m_focus = {};
    }
    std::vector<CGridCellBase> cells(size_t(m_rows) * size_t(cols));
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[size_t(r) * size_t(cols) + size_t(c)] =
                std::move(m_cells[size_t(r) * size_t(m_cols) + size_t(c)]);
    m_cells = std::move(cells);
    m_cols = cols;
    m_widths.resize(size_t(cols), m_defaultWidth);
    m_fixedCols = std::min(m_fixedCols, cols);
    clipMerges();
    sizesChanged();
}

void CGridCtrl::SetFixedRowCount(int rows)
{
    rows = std::max(0, rows);
    if (rows > GetRowCount())
        SetRowCount(rows);
    m_fixedRows = rows;
    m_topRow = std::max(m_topRow, m_fixedRows);
    sizesChanged();
}

void CGridCtrl::SetFixedColumnCount(int cols)
{
    cols = std::max(0, cols);
    if (cols > m_cols)
        SetColumnCount(cols);
    m_fixedCols = cols;
    m_leftCol = std::max(m_leftCol, m_fixedCols);
    sizesChanged();
}

void CGridCtrl::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= m_cols)
        return;
    m_widths[size_t(col)] = std::max(0, width);
    sizesChanged();
}

void CGridCtrl::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_heights[size_t(row)] = std::max(0, height);
    sizesChanged();
}

int CGridCtrl::GetColumnWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_widths[size_t(col)] : 0;
}

int CGridCtrl::GetRowHeight(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_heights[size_t(row)] : 0;
}

void CGridCtrl::updatePositions() const
{
    if (!m_positionsDirty)
        return;
    auto prefix = [](const std::vector<int>& sizes, std::vector<int>& pos) {
        pos.resize(sizes.size() + 1);
        pos[0] = 0;
        for (size_t i = 0; i < sizes.size(); ++i)
            pos[i + 1] = pos[i] + sizes[i];
    };
    prefix(m_widths, m_colPos);
    prefix(m_heights, m_rowPos);
    m_positionsDirty = false;
}

int CGridCtrl::fixedWidth() const
{
    updatePositions();
    return m_colPos[size_t(m_fixedCols)];
}

int CGridCtrl::fixedHeight() const
{
    updatePositions();
    return m_rowPos[size_t(m_fixedRows)];
}

int CGridCtrl::columnX(int col) const
{
    updatePositions();
    if (col < m_fixedCols)
        return m_colPos[size_t(col)];
    return m_colPos[size_t(col)] - m_colPos[size_t(std::min(m_leftCol, m_cols))] + fixedWidth();
}

int CGridCtrl::rowY(int row) const
{
    updatePositions();
    if (row < m_fixedRows)
        return m_rowPos[size_t(row)];
    return m_rowPos[size_t(row)] - m_rowPos[size_t(std::min(m_topRow, GetRowCount()))] +
           fixedHeight();
}

// The index whose span holds a position; -1 past the end. Zero-sized entries are skipped.
static int indexAt(const std::vector<int>& pos, int first, int last, int at)
{
    if (first >= last || at < pos[size_t(first)] || at >= pos[size_t(last)])
        return -1;
    auto it = std::upper_bound(pos.begin() + first, pos.begin() + last + 1, at);
    return int(it - pos.begin()) - 1;
}

int CGridCtrl::columnAt(int x) const
{
    updatePositions();
    if (x < 0)
        return -1;
    if (x < fixedWidth())
        return indexAt(m_colPos, 0, m_fixedCols, x);
    return indexAt(m_colPos, m_leftCol, m_cols, x - fixedWidth() + m_colPos[size_t(m_leftCol)]);
}

int CGridCtrl::rowAt(int y) const
{
    updatePositions();
    if (y < 0)
        return -1;
    if (y < fixedHeight())
        return indexAt(m_rowPos, 0, m_fixedRows, y);
    return indexAt(m_rowPos, m_topRow, GetRowCount(),
                   y - fixedHeight() + m_rowPos[size_t(m_topRow)]);
}

// ---- content ------------------------------------------------------------------------------

void CGridCtrl::SetItemText(int row, int col, const QString& text)
{
    if (auto* c = cell(row, col)) {
        c->text = text;
        viewport()->update();
    }
}

QString CGridCtrl::GetItemText(int row, int col) const
{
    const auto* c = cell(row, col);
    return c ? c->text : QString();
}

void CGridCtrl::SetItemFgColour(int row, int col, const QColor& colour)
{
    if (auto* c = cell(row, col)) {
        c->fgColour = colour;
        viewport()->update();
    }
}

void CGridCtrl::SetItemBkColour(int row, int col, const QColor& colour)
{
    if (auto* c = cell(row, col)) {
        c->bkColour = colour;
        viewport()->update();
    }
}

QColor CGridCtrl::GetItemFgColour(int row, int col) const
{
    const auto* c = cell(row, col);
    return c ? c->fgColour : QColor();
}

QColor CGridCtrl::GetItemBkColour(int row, int col) const
{
    const auto* c = cell(row, col);
    return c ? c->bkColour : QColor();
}

void CGridCtrl::SetItemFont(int row, int col, const QFont& font)
{
    if (auto* c = cell(row, col)) {
        c->font = font;
        viewport()->update();
    }
}

void CGridCtrl::SetItemState(int row, int col, unsigned state)
{
    auto* c = cell(row, col);
    if (!c)
        return;
    c->state = state;
    if (state & GVIS_SELECTED)
        m_selected.insert({row, col});
    else
        m_selected.erase({row, col});
    if (!(state & GVIS_FOCUSED) && m_focus == CCellID{row, col})
        m_focus = {};
    viewport()->update();
}

unsigned CGridCtrl::GetItemState(int row, int col) const
{
    const auto* c = cell(row, col);
    return c ? c->state : 0;
}

bool CGridCtrl::IsCellEditable(int row, int col) const
{
    const auto* c = cell(row, col);
    return c && m_editable && isEnabled() && row >= m_fixedRows && col >= m_fixedCols &&
           !(c->state & GVIS_READONLY);
}

void CGridCtrl::SetCellType(int row, int col, GridCellType type)
{
    if (auto* c = cell(row, col)) {
        c->type = type;
        c->m_strPicture.clear();
        viewport()->update();
    }
}

void CGridCtrl::SetCheck(int row, int col, bool checked)
{
    if (auto* c = cell(row, col)) {
        c->checked = checked;
        viewport()->update();
    }
}

bool CGridCtrl::GetCheck(int row, int col) const
{
    const auto* c = cell(row, col);
    return c && c->checked;
}

void CGridCtrl::SetFixedBkColor(const QColor& c)
{
    m_fixedBk = c;
    viewport()->update();
}

void CGridCtrl::SetGridBkColor(const QColor& c)
{
    m_gridBk = c;
    viewport()->update();
}

void CGridCtrl::SetGridLineColor(const QColor& c)
{
    m_lineColour = c;
    viewport()->update();
}

void CGridCtrl::SetCellPicture(int row, int col, const QString& path)
{
    auto* c = cell(row, col);
    if (!c)
        return;
    c->m_strPicture = path;
    const unsigned state =
        path.isEmpty() ? (c->state & ~unsigned(GVIS_READONLY)) : (c->state | GVIS_READONLY);
    SetItemState(row, col, state);
}

QString CGridCtrl::GetCellPicture(int row, int col) const
{
    const auto* c = cell(row, col);
    return c ? c->m_strPicture : QString();
}

void CGridCtrl::Refresh()
{
    viewport()->update();
}

// ---- merged blocks ------------------------------------------------------------------------

CCellRange CGridCtrl::blockOf(int row, int col) const
{
    const auto* c = cell(row, col);
    if (!c || c->IsUnmerged())
        return {row, col, row, col};
    if (c->IsMergedWithOthers()) {
        const CCellID o = c->GetMergeOwner();
        const auto* owner = cell(o.row, o.col);
        return owner ? owner->GetMergeRange() : CCellRange{row, col, row, col};
    }
    return c->GetMergeRange();
}

void CGridCtrl::unmergeBlock(const CCellID& owner)
{
    const auto* o = cell(owner.row, owner.col);
    if (!o || o->IsUnmerged())
        return;
    const CCellRange r = o->GetMergeRange();
    for (int row = r.minRow; row <= r.maxRow; ++row)
        for (int col = r.minCol; col <= r.maxCol; ++col)
            if (auto* c = cell(row, col))
                c->ClearMerge();
    if (auto* self = cell(owner.row, owner.col))
        self->ClearMerge();
}

void CGridCtrl::UnMergeCellRange(int minRow, int minCol, int maxRow, int maxCol)
{
    std::set<std::pair<int, int>> owners;
    for (int row = std::max(0, minRow); row <= std::min(maxRow, GetRowCount() - 1); ++row)
        for (int col = std::max(0, minCol); col <= std::min(maxCol, m_cols - 1); ++col) {
            const auto* c = cell(row, col);
            if (c->IsUnmerged())
                continue;
            const CCellID o = c->IsMergedWithOthers() ? c->GetMergeOwner() : CCellID{row, col};
            owners.insert({o.row, o.col});
        }
    for (const auto& [row, col] : owners)
        unmergeBlock({row, col});
    viewport()->update();
}

void CGridCtrl::MergeCellRange(int minRow, int minCol, int maxRow, int maxCol)
{
    CCellRange r{std::max(0, std::min(minRow, maxRow)), std::max(0, std::min(minCol, maxCol)),
                 std::min(GetRowCount() - 1, std::max(minRow, maxRow)),
                 std::min(m_cols - 1, std::max(minCol, maxCol))};
    // A block of one cell would never be drawn; out-of-grid ranges are ignored.
    if (!r.IsValid() || r.Count() < 2)
        return;
    UnMergeCellRange(r.minRow, r.minCol, r.maxRow, r.maxCol);
    for (int row = r.minRow; row <= r.maxRow; ++row)
        for (int col = r.minCol; col <= r.maxCol; ++col) {
            auto* c = cell(row, col);
            c->m_merged = true;
            if (row == r.minRow && col == r.minCol)
                c->m_mergeRange = r;
            else
                c->SetMergeOwner(r.minRow, r.minCol);
        }
    viewport()->update();
}

// After rows or columns went away: blocks are cut back to the grid, and a block left with
// one cell becomes a plain cell again.
void CGridCtrl::clipMerges()
{
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < m_cols; ++col) {
            auto& c = m_cells[size_t(row) * size_t(m_cols) + size_t(col)];
            if (!c.OwnsBlock())
                continue;
            CCellRange& r = c.m_mergeRange;
            if (r.maxRow < rows && r.maxCol < m_cols)
                continue;
            r.maxRow = std::min(r.maxRow, rows - 1);
            r.maxCol = std::min(r.maxCol, m_cols - 1);
            if (r.Count() < 2)
                c.ClearMerge();
        }
}

int CGridCtrl::GetMergedCellRect(int row, int col, QRect& rect) const
{
    const auto* c = cell(row, col);
    if (!c)
        return 0;
    if ((row >= m_fixedRows && row < m_topRow) || (col >= m_fixedCols && col < m_leftCol))
        return 0;
    CCellRange r{row, col, row, col};
    if (c->OwnsBlock())
        r = c->GetMergeRange();
    const int left = columnX(r.minCol);
    const int top = rowY(r.minRow);
    const int right = columnX(r.maxCol) + GetColumnWidth(r.maxCol) - 1;
    const int bottom = rowY(r.maxRow) + GetRowHeight(r.maxRow) - 1;
    rect = QRect(QPoint(left, top), QPoint(right, bottom));
    return 1;
}

CCellID CGridCtrl::rawCellAt(const QPoint& point) const
{
    const int row = rowAt(point.y());
    const int col = columnAt(point.x());
    if (row < 0 || col < 0)
        return {};
    return {row, col};
}

CCellID CGridCtrl::CellFromPoint(const QPoint& point) const
{
    CCellID id = rawCellAt(point);
    if (const auto* c = cell(id.row, id.col); c && c->IsMergedWithOthers())
        id = c->GetMergeOwner();
    return id;
}

void CGridCtrl::sizesChanged()
{
    m_positionsDirty = true;
    updateScrollBars();
    viewport()->update();
}

// ---- scrolling ----------------------------------------------------------------------------

void CGridCtrl::updateScrollBars()
{
    updatePositions();
    const int rows = GetRowCount();
    // The largest first row that still shows the last row whole.
    const int availH = viewport()->height() - fixedHeight();
    int lastTop = rows;
    while (lastTop > m_fixedRows &&
           m_rowPos[size_t(rows)] - m_rowPos[size_t(lastTop - 1)] <= availH)
        --lastTop;
    lastTop = std::max(m_fixedRows, std::min(lastTop, rows - 1));
    const int availW = viewport()->width() - fixedWidth();
    int lastLeft = m_cols;
    while (lastLeft > m_fixedCols &&
           m_colPos[size_t(m_cols)] - m_colPos[size_t(lastLeft - 1)] <= availW)
        --lastLeft;
    lastLeft = std::max(m_fixedCols, std::min(lastLeft, m_cols - 1));

    const CCellID oldView{m_topRow, m_leftCol};
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, lastTop));
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, std::max(m_fixedCols, lastLeft));
    if (!(oldView == CCellID{m_topRow, m_leftCol}))
        finishEdit(true);
    // The bars must signal their ranges (they show or hide by them), but the values set here
    // must not scroll back.
    m_syncingScrollBars = true;
    verticalScrollBar()->setRange(0, std::max(0, lastTop - m_fixedRows));
    verticalScrollBar()->setPageStep(std::max(1, availH / std::max(1, m_defaultHeight)));
    verticalScrollBar()->setValue(m_topRow - m_fixedRows);
    horizontalScrollBar()->setRange(0, std::max(0, lastLeft - m_fixedCols));
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(m_leftCol - m_fixedCols);
    m_syncingScrollBars = false;
}

void CGridCtrl::scrollContentsBy(int, int)
{
    if (m_syncingScrollBars)
        return;
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
    finishEdit(true);
    viewport()->update();
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void CGridCtrl::EnsureVisible(int row, int col)
{
    if (!IsValid(row, col))
        return;
    updatePositions();
    const CCellID oldView{m_topRow, m_leftCol};
    if (row >= m_fixedRows) {
        if (row < m_topRow)
            m_topRow = row;
        const int availH = viewport()->height() - fixedHeight();
        while (m_topRow < row && m_rowPos[size_t(row) + 1] - m_rowPos[size_t(m_topRow)] > availH)
            ++m_topRow;
    }
    if (col >= m_fixedCols) {
        if (col < m_leftCol)
            m_leftCol = col;
        const int availW = viewport()->width() - fixedWidth();
        while (m_leftCol < col && m_colPos[size_t(col) + 1] - m_colPos[size_t(m_leftCol)] > availW)
            ++m_leftCol;
    }
    if (!(oldView == CCellID{m_topRow, m_leftCol}))
        finishEdit(true); // the editor would stay over a cell that moved away
    updateScrollBars();
    viewport()->update();
}

// ---- selection ----------------------------------------------------------------------------

void CGridCtrl::setSelected(int row, int col, bool on)
{
    if (auto* c = cell(row, col)) {
        if (on)
            c->state |= GVIS_SELECTED;
        else
            c->state &= ~unsigned(GVIS_SELECTED);
        if (on)
            m_selected.insert({row, col});
        else
            m_selected.erase({row, col});
    }
}

void CGridCtrl::ClearSelection()
{
    for (const auto& [row, col] : m_selected)
        m_cells[size_t(row) * size_t(m_cols) + size_t(col)].state &= ~unsigned(GVIS_SELECTED);
    m_selected.clear();
    viewport()->update();
}

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    if (m_selected.empty())
        return {};
    CCellRange r{m_selected.begin()->first, m_cols, m_selected.rbegin()->first, -1};
    for (const auto& [row, col] : m_selected) {
        r.minCol = std::min(r.minCol, col);
        r.maxCol = std::max(r.maxCol, col);
    }
    return r;
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol)
{
    ClearSelection();
    for (int row = std::max(0, minRow); row <= std::min(maxRow, GetRowCount() - 1); ++row)
        for (int col = std::max(0, minCol); col <= std::min(maxCol, m_cols - 1); ++col)
            setSelected(row, col, true);
    viewport()->update();
}

void CGridCtrl::SetFocusCell(int row, int col)
{
    if (auto* old = cell(m_focus.row, m_focus.col))
        old->state &= ~unsigned(GVIS_FOCUSED);
    m_focus = {};
    if (auto* c = cell(row, col)) {
        c->state |= GVIS_FOCUSED;
        m_focus = {row, col};
    }
    viewport()->update();
}

void CGridCtrl::SortTextItems(int col, bool ascending)
{
    const int rows = GetRowCount();
    if (col < 0 || col >= m_cols || rows - m_fixedRows < 2)
        return;
    finishEdit(true);
    UnMergeCellRange(m_fixedRows, 0, rows - 1, m_cols - 1);
    ClearSelection();
    SetFocusCell(-1, -1);
    m_anchor = {};
    std::vector<int> order(size_t(rows - m_fixedRows));
    std::iota(order.begin(), order.end(), m_fixedRows);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = QString::compare(GetItemText(a, col), GetItemText(b, col));
        return ascending ? c < 0 : c > 0;
    });
    std::vector<CGridCellBase> cells(m_cells.begin(),
                                     m_cells.begin() + ptrdiff_t(m_fixedRows) * m_cols);
    std::vector<int> heights(m_heights.begin(), m_heights.begin() + m_fixedRows);
    for (const int from : order) {
        const auto first = m_cells.begin() + ptrdiff_t(from) * m_cols;
        cells.insert(cells.end(), std::make_move_iterator(first),
                     std::make_move_iterator(first + m_cols));
        heights.push_back(m_heights[size_t(from)]);
    }
    m_cells = std::move(cells);
    m_heights = std::move(heights);
    sizesChanged();
}

void CGridCtrl::SetColumnValidator(int col, QValidator* validator)
{
    if (validator)
        validator->setParent(this);
    m_validators[col] = validator;
}
