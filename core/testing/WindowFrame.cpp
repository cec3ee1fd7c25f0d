#include "core/testing/WindowFrame.h"

#include "core/testing/EventWait.h"
#include "core/ui/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>
#include <gtest/gtest.h>

std::string RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

QRect WaitForFrame(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window)) {
        ADD_FAILURE() << "the window never showed";
        return {};
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return window.frameGeometry();
    std::optional<QRect> frame;
    if (!QTest::qWaitFor([&] { return (frame = FramedGeometry(window)).has_value(); },
                         kEventWaitMs))
        ADD_FAILURE() << "the window manager never framed the window";
    return frame.value_or(QRect());
}
