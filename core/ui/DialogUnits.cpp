#include "core/ui/DialogUnits.h"

#include <QFontMetrics>

namespace {

struct BaseUnits
{
    int x;
    int y;
};

BaseUnits Base(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded, as the templates' system measures it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int x = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return {x, metrics.height()};
}

} // namespace

QSize DialogUnitsToPixels(const QFont& font, const QSize& units)
{
    const BaseUnits base = Base(font);
    return QSize(units.width() * base.x / 4, units.height() * base.y / 8);
}

QRect DialogUnitsToPixels(const QFont& font, const QRect& units)
{
    const BaseUnits base = Base(font);
    return QRect(units.x() * base.x / 4, units.y() * base.y / 8, units.width() * base.x / 4,
                 units.height() * base.y / 8);
}
