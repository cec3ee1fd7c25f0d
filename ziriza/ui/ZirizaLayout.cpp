#include "ziriza/ui/ZirizaLayout.h"

#include "core/ui/DialogUnits.h"

#include <QWidget>

void SetZirizaFont(QWidget* window)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"), 9);
    font.setStyleHint(QFont::SansSerif);
    window->setFont(font);
}

QRect Units(const QWidget* window, const QRect& units)
{
    return DialogUnitsToPixels(window->font(), units);
}

QSize Units(const QWidget* window, const QSize& units)
{
    return DialogUnitsToPixels(window->font(), units);
}
