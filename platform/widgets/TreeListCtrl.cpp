#include "platform/widgets/TreeListCtrl.h"

#include <QHeaderView>
#include <algorithm>
#include <functional>

namespace {

constexpr int ItemDataRole = Qt::UserRole;

} // namespace

CTreeListCtrl::CTreeListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

bool CTreeListCtrl::Create(const QRect& rect, QWidget* parent, int id)
{
    setParent(parent);
    setGeometry(rect);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setObjectName(QStringLiteral("treelist%1").arg(id));
    show();
    return true;
}

int CTreeListCtrl::InsertColumn(int column, const QString& title, int width)
{
    const int count = columnCount();
    if (column < 0 || column > count)
        column = count;
    QStringList titles;
    for (int c = 0; c < count; ++c)
        titles << GetColumnText(c);
    QList<int> widths;
    for (int c = 0; c < count; ++c)
        widths << columnWidth(c);
    titles.insert(column, title);
    widths.insert(column, width);
    setColumnCount(count + 1);
    setHeaderLabels(titles);
    for (int c = 0; c <= count; ++c)
        setColumnWidth(c, widths[c]);
    return column;
}

void CTreeListCtrl::SetColumnText(int column, const QString& title)
{
    if (column >= 0 && column < columnCount())
        headerItem()->setText(column, title);
}

QString CTreeListCtrl::GetColumnText(int column) const
{
    return column >= 0 && column < columnCount() ? headerItem()->text(column) : QString();
}

int CTreeListCtrl::ColumnTextWidth(int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int rootIndent = rootIsDecorated() ? indentation() : 0;
    int width = 0;
    const std::function<void(const QTreeWidgetItem*, int)> measure =
        [&](const QTreeWidgetItem* item, int indent) {
            const QModelIndex index = indexFromItem(item, column);
            width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width() +
                                        (column == treePosition() ? indent : 0));
            for (int i = 0; i < item->childCount(); ++i)
                measure(item->child(i), indent + indentation());
        };
    for (int i = 0; i < topLevelItemCount(); ++i)
        measure(topLevelItem(i), rootIndent);
    return width;
}

void CTreeListCtrl::DeleteAllItems()
{
    clear();
}

QTreeWidgetItem* CTreeListCtrl::InsertItem(const QString& text, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    return item;
}

void CTreeListCtrl::SetItemText(QTreeWidgetItem* item, int column, const QString& text)
{
    if (item)
        item->setText(column, text);
}

QString CTreeListCtrl::GetItemText(const QTreeWidgetItem* item, int column) const
{
    return item ? item->text(column) : QString();
}

void CTreeListCtrl::SetItemData(QTreeWidgetItem* item, void* data)
{
    if (item)
        item->setData(0, ItemDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

void* CTreeListCtrl::GetItemData(const QTreeWidgetItem* item) const
{
    return item ? reinterpret_cast<void*>(item->data(0, ItemDataRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* CTreeListCtrl::GetSelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void CTreeListCtrl::SelectItem(QTreeWidgetItem* item)
{
    setCurrentItem(item);
    if (!item)
        clearSelection();
}

void CTreeListCtrl::Expand(QTreeWidgetItem* item)
{
    if (item)
        item->setExpanded(true);
}

void CTreeListCtrl::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    emit clickNotified();
}

void CTreeListCtrl::keyPressEvent(QKeyEvent* event)
{
    QTreeWidget::keyPressEvent(event);
    emit keyNotified();
}
