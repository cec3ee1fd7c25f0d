#include "platform/widgets/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

// Pixels per 4 horizontal and per 8 vertical units: the alphabet's mean width, rounded as
// dialog templates round it, and the line height.
QSize BaseUnits(const QWidget* dialog)
{
    const QFontMetrics metrics = dialog->fontMetrics();
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize((alphabet / 26 + 1) / 2, metrics.height());
}

int Scale(int units, int base, int per)
{
    return (units * base + per / 2) / per;
}

} // namespace

QRect DialogUnitsToPixels(const QWidget* dialog, const QRect& units)
{
    const QSize base = BaseUnits(dialog);
    return QRect(Scale(units.x(), base.width(), 4), Scale(units.y(), base.height(), 8),
                 Scale(units.width(), base.width(), 4), Scale(units.height(), base.height(), 8));
}

QSize DialogUnitsToPixels(const QWidget* dialog, const QSize& units)
{
    return DialogUnitsToPixels(dialog, QRect(QPoint(), units)).size();
}
