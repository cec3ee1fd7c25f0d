#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// Where the wiring diagram places its units and how the signal wire runs between them, in
// canvas units.

// The outdoor unit's anchor.
constexpr QPoint kOutdoorWiringPosition(35, 100);
// Indoor units per row of the diagram.
constexpr int kIndoorUnitsPerRow = 3;

// The anchor of the indoor unit at that place: rows of three from (100, 420), 200 apart and
// 250 below each other, running right in even rows and back left in odd ones, so the wire
// snakes down the page.
QPoint IndoorWiringPosition(int place);

// The wire from the outdoor unit's junction down to the first indoor unit's, turning across
// just above that unit's terminals.
QList<QPoint> FirstWirePoints(QPoint outdoor, QPoint indoor);

// The wire from indoor unit i - 1 (its junction and rectangle) to indoor unit i (i >= 1):
// across to a unit level with it, or round the end of the row to a unit directly below it,
// on the right after the even rows and on the left after the odd ones; none for a unit
// anywhere else.
QList<QPoint> NextWirePoints(int i, QPoint source, const QRect& sourceRect, QPoint target);

// The signal cable's text: three cores of 0.75 mm², or of AWG 18 when lengths are in feet.
QString CableText(bool feet);
