#include "diagrams/properties/ui/DialogLists.h"

#include "platform/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

void RefillCombo(QComboBox& box, const QStringList& items, const QString& current)
{
    const QSignalBlocker quiet(&box);
    box.clear();
    box.addItems(items);
    box.setCurrentIndex(box.findText(current, Qt::MatchExactly));
}

void ClearRowMarks(CReportCtrl& list)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            list.SetItemTextColor(row, column, QColor());
            list.SetItemBkColor(row, column, QColor());
        }
}
