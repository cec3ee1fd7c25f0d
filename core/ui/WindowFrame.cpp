#include "core/ui/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> Own(Reply* reply)
{
    return {reply, &std::free};
}

} // namespace

std::optional<QRect> FramedGeometry(const QWidget& window)
{
    // Other platforms may answer for X11 too (offscreen) without a connection of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // The server counts its own pixels; a scaled window's are not Qt's.
    if (!connection || !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created) ||
        window.devicePixelRatio() != 1)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const char name[] = "_NET_FRAME_EXTENTS";
    const auto atom = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto extents = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16)
        return std::nullopt;
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto place = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr));
    const auto size =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!place || !size)
        return std::nullopt;
    // Left, right, top, bottom.
    return QRect(place->dst_x, place->dst_y, size->width, size->height)
        .adjusted(-int(side[0]), -int(side[2]), int(side[1]), int(side[3]));
}

QRect FrameGeometry(const QWidget& window)
{
    return FramedGeometry(window).value_or(window.frameGeometry());
}

QMargins FrameMargins(const QWidget& window)
{
    const QRect inner = window.geometry(), outer = FrameGeometry(window);
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
