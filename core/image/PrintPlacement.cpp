/*
 * The enlargement is tried first; the division is reached only with a positive bitmap width.
 */
#include "core/image/PrintPlacement.h"

QRect PrintPlacement(QSize page, QSize bitmap)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    if (w <= 0 || h <= 0) {
        return {};
    }
    constexpr int kEnlargement = 20;
    if (kEnlargement * w < page.width() && kEnlargement * h < page.height()) {
        return QRect(0, 0, kEnlargement * w, kEnlargement * h);
    }
    // 64 bits hold the product before dividing.
    return QRect(0, 0, page.width(), int(qint64(h) * page.width() / w));
}
