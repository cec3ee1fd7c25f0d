#include "core/ui/MenuSwatch.h"

#include <QPainter>
#include <QPixmap>

QIcon MenuSwatchIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(52, 174, 204));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}
