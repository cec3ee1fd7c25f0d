#include "core/ui/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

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

void WidenForTitle(QWidget& dialog)
{
    const int needed = TitleBarWidth(dialog.windowTitle());
    if (dialog.minimumWidth() != dialog.maximumWidth()) {
        // Resizable: its layout's least width holds where the title needs less.
        if (needed > dialog.minimumSizeHint().width())
            dialog.setMinimumWidth(needed);
        return;
    }
    const int extra = needed - dialog.width();
    if (extra <= 0)
        return;
    dialog.setFixedWidth(needed);
    if (dialog.layout())
        return; // it places the controls
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->move(control->x() + extra / 2, control->y());
}
