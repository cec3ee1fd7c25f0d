/*
 * Finds out where the window manager has really placed a window by asking the X server instead of
 * relying on Qt's own record. ServerFrame() takes one reading and gives nothing while the window
 * is unmapped or unframed; WaitForFrame() repeats it until it agrees with Qt's geometry plus the
 * frame margins.
 */
#include "core/testing/WindowFrame.h"

#include "core/testing/EventWait.h"
#include "core/ui/WindowFrame.h"
#include "core/ui/X11Connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

std::string RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

std::optional<QRect> ServerFrame(const QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    // winId() would create a native window for a widget that has none, so the created state is
    // checked first.
    if (!connection || !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto shown = OwnReply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!shown || shown->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    // The window manager's window is the one below the root that holds the window.
    xcb_window_t frame = id;
    // Climbs from parent to parent until the next one up is the root. If that is already so for
    // the window itself, it has no frame.
    for (;;) {
        const auto tree =
            OwnReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    if (frame == id)
        return std::nullopt;
    const auto place =
        OwnReply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    if (!place)
        return std::nullopt;
    const int border = place->border_width;
    // X gives width and height without the border, so it is added on both sides: 800 wide with a
    // border of 1 gives 802.
    return QRect(place->x, place->y, place->width + 2 * border, place->height + 2 * border);
}

QRect WaitForFrame(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window)) {
        ADD_FAILURE() << "the window never showed";
        return {};
    }
    if (!X11Connection())
        return window.frameGeometry();
    std::optional<QRect> frame;
    // Each poll overwrites frame, so after a timeout the last reading is returned, or an empty
    // rectangle if that poll found none.
    const auto settled = [&] {
        frame = ServerFrame(window);
        return frame && window.geometry().marginsAdded(FrameMargins(window)) == *frame;
    };
    if (!QTest::qWaitFor(settled, kEventWaitMs))
        ADD_FAILURE() << "the window manager never framed the window, or its frame never settled";
    return frame.value_or(QRect());
}
