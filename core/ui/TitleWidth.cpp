#include "core/ui/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>

int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The bar is a line and its padding high; its icon and buttons are square, and the label
    // keeps as much again as room beside the title.
    constexpr int kSquares = 6;
    return metrics.horizontalAdvance(title) + kSquares * (metrics.height() + 6);
}
