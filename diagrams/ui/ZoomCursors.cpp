#include "diagrams/ui/ZoomCursors.h"

#include <QPainter>
#include <QPixmap>

QCursor ZoomCursor(bool zoomIn)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 14), QPointF(24, 23)); // the handle
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9.5, 8.5), 7, 7);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(6, 8.5), QPointF(13, 8.5));
    if (zoomIn) {
        p.drawLine(QPointF(9.5, 5), QPointF(9.5, 12));
    }
    p.end();
    return QCursor(picture, 9, 8);
}
