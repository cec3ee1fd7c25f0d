#include "core/testing/WindowFrame.h"

#include "core/testing/EventWait.h"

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

void WaitForFrame(QWidget& window)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); },
                                    kEventWaitMs));
    }
}
