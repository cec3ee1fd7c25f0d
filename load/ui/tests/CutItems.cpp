#include "load/ui/tests/CutItems.h"

#include <QAbstractItemView>
#include <QStyleOptionViewItem>
#include <functional>

QStringList CutItems(const QAbstractItemView& view)
{
    QStringList cut;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    const QAbstractItemModel* model = view.model();
    const std::function<void(const QModelIndex&)> below = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                // A tree's place for its first column starts after the row's indentation.
                if (view.itemDelegateForIndex(index)->sizeHint(option, index).width() >
                    view.visualRect(index).width()) // less a table's grid line
                    cut << index.data().toString();
            }
            below(model->index(row, 0, parent));
        }
    };
    below(QModelIndex());
    return cut;
}
