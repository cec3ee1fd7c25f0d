#include "diagrams/wiring/WiringLayout.h"

#include "core/base/Geometry.h"

QPoint IndoorWiringPosition(int place)
{
    const int row = place / kIndoorUnitsPerRow;
    const int column = place % kIndoorUnitsPerRow;
    const int x = row % 2 == 0 ? 100 + 200 * column : 500 - 200 * column;
    return QPoint(x, 420 + 250 * row);
}

QList<QPoint> FirstWirePoints(QPoint outdoor, QPoint indoor)
{
    return {outdoor, QPoint(outdoor.x(), indoor.y() - 20), QPoint(outdoor.x() + 5, indoor.y() - 15),
            QPoint(indoor.x() - 15, indoor.y() - 15), indoor};
}

QList<QPoint> NextWirePoints(int i, QPoint source, const QRect& sourceRect, QPoint target)
{
    QList<QPoint> points;
    RouteConnector(points, i % 2 == 1, source, sourceRect, target);
    return points;
}

QString CableText(bool feet)
{
    return feet ? QStringLiteral("AWG18*3") : QStringLiteral("0.75mm2*3");
}
