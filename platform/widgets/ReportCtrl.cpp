#include "platform/widgets/ReportCtrl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

constexpr int ItemDataRole = Qt::UserRole;

} // namespace

CReportCtrl::CReportCtrl(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);

    // The selection stays visible while another control has the focus.
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);

    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowClicked(index.row(), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit rowDoubleClicked(index.row(), index.column());
    });
}

void CReportCtrl::SetSingleSelection(bool single)
{
    setSelectionMode(single ? QAbstractItemView::SingleSelection
                            : QAbstractItemView::ExtendedSelection);
}

void CReportCtrl::SetHeaderVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

void CReportCtrl::SetGridLines(bool on)
{
    setShowGrid(on);
}

int CReportCtrl::InsertColumn(int pos, const QString& heading, Qt::Alignment alignment, int width)
{
    if (pos < 0 || pos > columnCount())
        pos = columnCount();
    insertColumn(pos);
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(alignment | Qt::AlignVCenter);
    setHorizontalHeaderItem(pos, header);
    for (int row = 0; row < rowCount(); ++row)
        setItem(row, pos, newCell(pos));
    if (width >= 0)
        SetColumnWidth(pos, width);
    return pos;
}

void CReportCtrl::SetColumnHeading(int column, const QString& heading)
{
    if (QTableWidgetItem* header = horizontalHeaderItem(column))
        header->setText(heading);
}

QString CReportCtrl::GetColumnHeading(int column) const
{
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    return header ? header->text() : QString();
}

void CReportCtrl::FitColumnsToHeadings()
{
    setMinimumWidth(std::max(minimumWidth(), fitColumns(false)));
}

int CReportCtrl::FitColumnsToTexts()
{
    return fitColumns(true);
}

int CReportCtrl::fitColumns(bool cells)
{
    QHeaderView& header = *horizontalHeader();
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.font = font();
    int total = frameWidth() * 2 + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column) {
        if (header.isSectionHidden(column) || columnWidth(column) == 0)
            continue;
        int width = std::max(columnWidth(column), header.sectionSizeHint(column));
        // Every row, not only those in view, as the list is scrolled through; a cell shows its
        // text left of its grid line.
        for (int row = 0; cells && row < rowCount(); ++row) {
            const QModelIndex index = model()->index(row, column);
            width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width() +
                                        (showGrid() ? 1 : 0));
        }
        setColumnWidth(column, width);
        total += width;
    }
    return total;
}

void CReportCtrl::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < columnCount())
        horizontalHeader()->resizeSection(column, std::max(width, 0));
}

int CReportCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < columnCount() ? horizontalHeader()->sectionSize(column) : 0;
}

int CReportCtrl::InsertItem(int row, const QString& text)
{
    if (row < 0 || row > rowCount())
        row = rowCount();
    insertRow(row);
    setVerticalHeaderItem(row, new QTableWidgetItem);
    for (int column = 0; column < columnCount(); ++column)
        setItem(row, column, newCell(column));
    SetItemText(row, 0, text);
    return row;
}

bool CReportCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    removeRow(row);
    return true;
}

void CReportCtrl::DeleteAllItems()
{
    setRowCount(0);
}

bool CReportCtrl::SetItemText(int row, int column, const QString& text)
{
    QTableWidgetItem* item = cell(row, column);
    if (!item)
        return false;
    item->setText(text);
    return true;
}

QString CReportCtrl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* item = cell(row, column);
    return item ? item->text() : QString();
}

bool CReportCtrl::SetItemData(int row, void* data)
{
    QTableWidgetItem* header = row >= 0 && row < rowCount() ? verticalHeaderItem(row) : nullptr;
    if (!header)
        return false;
    header->setData(ItemDataRole, QVariant::fromValue(data));
    return true;
}

void* CReportCtrl::GetItemData(int row) const
{
    const QTableWidgetItem* header =
        row >= 0 && row < rowCount() ? verticalHeaderItem(row) : nullptr;
    return header ? header->data(ItemDataRole).value<void*>() : nullptr;
}

bool CReportCtrl::SetItemTextColor(int row, int column, const QColor& color)
{
    return setCellColor(row, column, Qt::ForegroundRole, color);
}

bool CReportCtrl::SetItemBkColor(int row, int column, const QColor& color)
{
    return setCellColor(row, column, Qt::BackgroundRole, color);
}

QColor CReportCtrl::GetItemTextColor(int row, int column) const
{
    return cellColor(row, column, Qt::ForegroundRole);
}

QColor CReportCtrl::GetItemBkColor(int row, int column) const
{
    return cellColor(row, column, Qt::BackgroundRole);
}

int CReportCtrl::GetFirstSelectedItem() const
{
    const QList<int> rows = GetSelectedItems();
    return rows.isEmpty() ? -1 : rows.front();
}

QList<int> CReportCtrl::GetSelectedItems() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CReportCtrl::SetItemSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    const QItemSelectionModel::SelectionFlags flags =
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
        QItemSelectionModel::Rows;
    if (selected && selectionMode() == QAbstractItemView::SingleSelection)
        selectionModel()->clearSelection();
    selectionModel()->select(model()->index(row, 0), flags);
}

void CReportCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    emit rowRightClicked(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1,
                         event->globalPos());
    event->accept();
}

void CReportCtrl::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    emit focusLost();
}

QTableWidgetItem* CReportCtrl::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return item(row, column);
}

QTableWidgetItem* CReportCtrl::newCell(int column) const
{
    auto* item = new QTableWidgetItem;
    // A cell is aligned as its column's heading.
    if (const QTableWidgetItem* header = horizontalHeaderItem(column))
        item->setTextAlignment(Qt::Alignment(header->textAlignment()));
    else
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

bool CReportCtrl::setCellColor(int row, int column, int role, const QColor& color)
{
    QTableWidgetItem* item = cell(row, column);
    if (!item)
        return false;
    item->setData(role, color.isValid() ? QVariant(color) : QVariant());
    return true;
}

QColor CReportCtrl::cellColor(int row, int column, int role) const
{
    const QTableWidgetItem* item = cell(row, column);
    if (!item)
        return QColor();
    return item->data(role).value<QColor>();
}
