#pragma once

#include <QStringList>

class CReportCtrl;
class QComboBox;

// Fills the box with the items and selects the first one equal to current (none when no item
// is), without telling of the change.
void RefillCombo(QComboBox& box, const QStringList& items, const QString& current);
// Every cell of the list back in its default colours, before another row is marked.
void ClearRowMarks(CReportCtrl& list);
