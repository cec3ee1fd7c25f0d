#pragma once

#include <QString>

class CReportCtrl;

// Operations on report lists that several windows share.

// Marks the row whose number in valueColumn is closest to target: every cell of it in black
// on white when plain is set, else in white on RGB(49, 106, 197). Rows are searched in order;
// a later row wins a tie, and the search ends at the row whose keyColumn text equals key when
// that row is at least as close as every row before it. No other row is touched.
void MarkClosestRow(const QString& key, int keyColumn, int valueColumn, bool plain, double target,
                    CReportCtrl& list);

// As MarkClosestRow, for value cells of up to three numbers joined by "/" (high, middle and low
// fan): a cell of exactly three pieces is valued by the piece named by part (0, 1 or 2; any
// other part the first), any other cell whole.
void MarkClosestRowPart(const QString& key, int keyColumn, int valueColumn, bool plain, int part,
                        double target, CReportCtrl& list);

// Shows the column 120 pixels wide when some row holds a number above 0.00001 in it, else
// hides it (width 0).
void ShowColumnIfNonZero(int column, CReportCtrl& list);
