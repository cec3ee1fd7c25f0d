#include "core/ui/WindowFrame.h"

#include "core/ui/X11Connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace {

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    // Made when missing, so that a window manager that sets it later is still read.
    static const xcb_atom_t atom = [connection] {
        const char name[] = "_NET_FRAME_EXTENTS";
        const auto reply = OwnReply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

// As the window manager publishes them; none where it does not.
std::optional<QMargins> PublishedMargins(const QWidget& window, xcb_window_t id,
                                         xcb_connection_t* connection)
{
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto extents = OwnReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16)
        return std::nullopt;
    // The server counts its own pixels; a scaled window's are not Qt's.
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    const qreal ratio = window.devicePixelRatio();
    const auto scaled = [ratio](uint32_t pixels) {
        return int(std::lround(pixels / ratio));
    };
    // Left, right, top, bottom.
    return QMargins(scaled(side[0]), scaled(side[2]), scaled(side[1]), scaled(side[3]));
}

// Whether a window manager has put the window into a frame of its own.
bool Reparented(xcb_window_t id, xcb_connection_t* connection)
{
    const auto tree =
        OwnReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    return tree && tree->parent != tree->root;
}

QMargins QtMargins(const QWidget& window)
{
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins X11Margins(const QWidget& window, xcb_connection_t* connection)
{
    if (!window.testAttribute(Qt::WA_WState_Created))
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (const std::optional<QMargins> published = PublishedMargins(window, id, connection))
        return *published;
    // A window manager that frames windows without publishing it: Qt measures the frame. An
    // unframed window has none, whatever Qt makes of its place on the root.
    return Reparented(id, connection) ? QtMargins(window) : QMargins();
}

} // namespace

QMargins FrameMargins(const QWidget& window)
{
    if (!window.isWindow())
        return {};
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        xcb_connection_t* connection = X11Connection();
        return connection ? X11Margins(window, connection) : QMargins();
    }
    return QtMargins(window);
}

QRect PlacedWithin(const QRect& window, const QMargins& frame, const QRect& work)
{
    QRect outer = window.marginsAdded(frame);
    outer.moveLeft(std::max(work.left(), std::min(outer.left(), work.right() + 1 - outer.width())));
    outer.moveTop(std::max(work.top(), std::min(outer.top(), work.bottom() + 1 - outer.height())));
    return outer.marginsRemoved(frame);
}
