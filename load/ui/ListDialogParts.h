#pragma once

#include "load/ui/CopyCommands.h"

#include <QList>
#include <QString>
#include <QStringList>

class CReportCtrl;
class QBoxLayout;
class QDialog;
class QGroupBox;
class QPushButton;

// The pieces the copy and delete dialogs share: a list of rows to act on, several selectable,
// in a group box, and the command and exit buttons under it.

// A list of centred 90-pixel columns with grid lines and whole-row selection, in a group box
// titled as given, added to the layout.
CReportCtrl* AddTargetList(QBoxLayout* layout, const QString& title, const QStringList& columns);
// The command button and an exit button that closes the dialog, right-aligned in a row.
QPushButton* AddDialogButtons(QDialog* dialog, QBoxLayout* layout, const QString& command,
                              const QString& exit);
// The texts of a column of the selected rows, in list order.
QStringList SelectedTexts(const CReportCtrl* list, int column);
// Rooms listed as rows of floor name and room number text, and those of the selected rows.
void ListRooms(CReportCtrl* list, const QList<RoomName>& rooms);
QList<RoomName> SelectedRooms(const CReportCtrl* list);
