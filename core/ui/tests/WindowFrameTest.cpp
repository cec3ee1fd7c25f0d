#include "core/testing/WindowFrame.h"

#include "core/testing/EventWait.h"
#include "core/ui/WindowFrame.h"
#include "core/ui/X11Connection.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

struct PlacementCase
{
    const char* what;
    QRect window;
    QRect placed;
};

// A frame of 1 pixel and a title bar of 20 in a work area of 1000x700 below a panel of 30.
TEST(PlacedWithin, KeepsTheFrameInTheWorkAreaTitleBarFirst)
{
    const QMargins frame(1, 20, 1, 1);
    const QRect work(0, 30, 1000, 700);
    const PlacementCase cases[] = {
        {"inside stays", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {"title bar under the panel", QRect(100, 40, 400, 300), QRect(100, 50, 400, 300)},
        {"beyond the left", QRect(-50, 100, 400, 300), QRect(1, 100, 400, 300)},
        {"beyond the right and the bottom", QRect(700, 500, 400, 300), QRect(599, 429, 400, 300)},
        {"just fits", QRect(300, 300, 998, 679), QRect(1, 50, 998, 679)},
        {"too large: its top-left inside", QRect(-300, -300, 1200, 900), QRect(1, 50, 1200, 900)},
    };
    for (const PlacementCase& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(RectText(PlacedWithin(each.window, frame, work)), RectText(each.placed));
    }
}

// Under an X server with a window manager (core_ui_xvfb).
class FramedWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager";
        window.setWindowTitle(QStringLiteral("framed"));
    }

    // Waits, without handling a single event, until the window manager has framed the shown
    // window and returns the frame as the server has it: what is read then is read in the turn
    // the window is framed, before Qt has learned anything of it.
    std::optional<QRect> framedUnhandled()
    {
        const QDeadlineTimer deadline(kEventWaitMs);
        std::optional<QRect> frame;
        while (!(frame = ServerFrame(window)) && !deadline.hasExpired()) {
        }
        return frame;
    }

    QRect work() const { return window.screen()->availableGeometry(); }

    QWidget window;
};

TEST_F(FramedWindow, ItsFrameIsReadRightInTheTurnItIsFramed)
{
    window.setGeometry(QRect(work().center() - QPoint(150, 100), QSize(300, 200)));
    window.show();
    const std::optional<QRect> frame = framedUnhandled();
    ASSERT_TRUE(frame) << "the window manager never framed the window";
    EXPECT_EQ(RectText(window.geometry().marginsAdded(FrameMargins(window))), RectText(*frame));
}

// The window grown to what the work area holds, frame included, and placed in the same turn,
// before the window manager has acted on the growth: the one place that keeps the frame wholly
// on the screen is the work area itself. The window manager would bring a window it finds off
// the screen back on its own; the place asked for is checked before it can.
TEST_F(FramedWindow, APlacementInTheTurnItIsFramedKeepsTheFrameOnTheScreen)
{
    window.setGeometry(QRect(work().center() - QPoint(150, 100), QSize(300, 200)));
    window.show();
    const std::optional<QRect> frame = framedUnhandled();
    ASSERT_TRUE(frame) << "the window manager never framed the window";
    const QRect shown = window.geometry();
    const QMargins margins(shown.left() - frame->left(), shown.top() - frame->top(),
                           frame->right() - shown.right(), frame->bottom() - shown.bottom());
    window.resize(work().size().shrunkBy(margins));
    window.setGeometry(PlacedWithin(window.geometry(), FrameMargins(window), work()));
    EXPECT_EQ(RectText(window.geometry().marginsAdded(margins)), RectText(work()));
    EXPECT_EQ(RectText(WaitForFrame(window)), RectText(work()));
}

// A window manager that frames windows without publishing their frame: the property taken off a
// framed window, its frame is the one Qt measures, title bar and all.
TEST_F(FramedWindow, WithoutTheirPublishedExtentsFramedWindowsHaveTheFrameQtMeasures)
{
    window.setGeometry(QRect(work().center() - QPoint(150, 100), QSize(300, 200)));
    window.show();
    const QRect frame = WaitForFrame(window);
    xcb_connection_t* connection = X11Connection();
    const char name[] = "_NET_FRAME_EXTENTS";
    const auto extents = OwnReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
    ASSERT_TRUE(extents && extents->atom != XCB_ATOM_NONE);
    xcb_delete_property(connection, static_cast<xcb_window_t>(window.winId()), extents->atom);
    const QMargins margins = FrameMargins(window);
    EXPECT_GT(margins.top(), 0) << "the title bar";
    EXPECT_EQ(RectText(window.geometry().marginsAdded(margins)), RectText(frame));
}

// The window manager is held from acting on a move until the wait handles events: what the
// wait returns is the frame where the window went, not the one the window manager still has.
TEST_F(FramedWindow, TheWaitForTheFrameEndsWhenTheWindowManagerHasActed)
{
    window.setGeometry(QRect(work().topLeft() + QPoint(100, 100), QSize(300, 200)));
    window.show();
    const QRect before = WaitForFrame(window);
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_grab_server(connection);
    xcb_flush(connection);
    QTimer::singleShot(0, &window, [connection] {
        xcb_ungrab_server(connection);
        xcb_flush(connection);
    });
    window.setGeometry(window.geometry().translated(200, 100));
    EXPECT_EQ(RectText(WaitForFrame(window)), RectText(before.translated(200, 100)));
}

} // namespace
