#include "core/ui/ReportListMarks.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "platform/widgets/ReportCtrl.h"

#include <QHeaderView>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using CellValue = std::function<double(const QString& text)>;

void markClosest(const QString& key, int keyColumn, int valueColumn, bool plain, double target,
                 CReportCtrl& list, const CellValue& value)
{
    double best = 100000000000.0;
    int found = -1;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const double distance = std::fabs(target - value(list.GetItemText(row, valueColumn)));
        if (distance <= best) {
            best = distance;
            found = row;
            if (list.GetItemText(row, keyColumn) == key)
                break;
        }
    }
    if (found < 0)
        return;
    const QColor background = plain ? QColor(255, 255, 255) : QColor(49, 106, 197);
    const QColor text = plain ? QColor(0, 0, 0) : QColor(255, 255, 255);
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        list.SetItemBkColor(found, column, background);
        list.SetItemTextColor(found, column, text);
    }
}

} // namespace

void MarkClosestRow(const QString& key, int keyColumn, int valueColumn, bool plain, double target,
                    CReportCtrl& list)
{
    markClosest(key, keyColumn, valueColumn, plain, target, list, LeadingNumber);
}

void MarkClosestRowPart(const QString& key, int keyColumn, int valueColumn, bool plain, int part,
                        double target, CReportCtrl& list)
{
    const int piece = part >= 0 && part <= 2 ? part : 0;
    markClosest(key, keyColumn, valueColumn, plain, target, list, [piece](const QString& text) {
        QStringList pieces;
        SplitString(pieces, text, QStringLiteral("/"));
        return LeadingNumber(pieces.size() == 3 ? pieces[piece] : text);
    });
}

void ShowColumnIfNonZero(int column, CReportCtrl& list)
{
    // Every row is looked at, however few the rows; an empty list hides the column.
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (LeadingNumber(list.GetItemText(row, column)) > 0.00001) {
            // As wide as its heading, where the language writes it longer.
            list.SetColumnWidth(column,
                                std::max(120, list.horizontalHeader()->sectionSizeHint(column)));
            return;
        }
    }
    list.SetColumnWidth(column, 0);
}
