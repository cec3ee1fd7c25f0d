#include "load/ui/ListDialogParts.h"

#include "platform/widgets/ReportCtrl.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

CReportCtrl* AddTargetList(QBoxLayout* layout, const QString& title, const QStringList& columns)
{
    auto* group = new QGroupBox(title);
    auto* list = new CReportCtrl(group);
    list->setObjectName(QStringLiteral("list1133"));
    list->SetSingleSelection(false);
    list->SetGridLines(true);
    for (const QString& column : columns)
        list->InsertColumn(-1, column, Qt::AlignHCenter, 90);
    list->FitColumnsToHeadings();
    (new QVBoxLayout(group))->addWidget(list);
    layout->addWidget(group, 1);
    return list;
}

QPushButton* AddDialogButtons(QDialog* dialog, QBoxLayout* layout, const QString& command,
                              const QString& exit)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* run = new QPushButton(command);
    run->setObjectName(QStringLiteral("command1139"));
    run->setAutoDefault(false);
    auto* close = new QPushButton(exit);
    close->setObjectName(QStringLiteral("IDCANCEL"));
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(run);
    row->addWidget(close);
    layout->addLayout(row);
    return run;
}

QStringList SelectedTexts(const CReportCtrl* list, int column)
{
    QStringList texts;
    for (int row : list->GetSelectedItems())
        texts << list->GetItemText(row, column);
    return texts;
}

void ListRooms(CReportCtrl* list, const QList<RoomName>& rooms)
{
    for (const RoomName& room : rooms) {
        const int row = list->InsertItem(-1, room.floor);
        list->SetItemText(row, 1, room.room);
    }
}

QList<RoomName> SelectedRooms(const CReportCtrl* list)
{
    QList<RoomName> rooms;
    for (int row : list->GetSelectedItems())
        rooms.append({list->GetItemText(row, 0), list->GetItemText(row, 1)});
    return rooms;
}
