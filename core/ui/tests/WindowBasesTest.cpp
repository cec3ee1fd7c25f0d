#include "core/ui/MyDialog.h"
#include "core/ui/MyWnd.h"
#include "core/ui/PanelFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const QPointF global = w->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

} // namespace

TEST(MyDialog, FaceIsLightGreyBlueWithBlackText)
{
    CMyDialog dialog;
    dialog.resize(120, 80);
    const QImage face = dialog.grab().toImage();
    EXPECT_EQ(face.pixelColor(60, 40), QColor(230, 235, 238));
    EXPECT_EQ(dialog.palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(MyDialog, DraggedByItsFaceOnlyWhenAllowed)
{
    for (const bool drag : {true, false}) {
        SCOPED_TRACE(drag);
        CMyDialog dialog;
        dialog.m_bDrag = drag;
        auto* button = new QPushButton("OK", &dialog);
        button->setGeometry(10, 10, 60, 24);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        dialog.setGeometry(100, 100, 200, 150);
        dialog.show();
        Settle();
        const QPoint start = dialog.pos();

        // The button keeps its click and does not move the dialog.
        Mouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        Mouse(button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(dialog.pos(), start);

        // The free face moves it, when the dialog allows.
        Mouse(&dialog, QEvent::MouseButtonPress, QPoint(150, 100), Qt::LeftButton);
        Mouse(&dialog, QEvent::MouseMove, QPoint(180, 120), Qt::LeftButton);
        Mouse(&dialog, QEvent::MouseButtonRelease, QPoint(180, 120), Qt::NoButton);
        Settle();
        EXPECT_EQ(dialog.pos(), drag ? start + QPoint(30, 20) : start);
    }
}

namespace {

// Darkest pixel of an area: where the ink of a text is.
int DarkestGray(const QImage& image, const QRect& area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

TEST(TransDialog, PictureShowsThroughTheFaceAndTextsButButtonsLookLikeButtons)
{
    const QColor picture(40, 120, 200);
    QWidget parent;
    parent.resize(240, 140);
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, picture);
    parent.setPalette(pal);
    auto* page = new CTransDialog(&parent);
    page->setWindowFlags(Qt::Widget);
    page->setGeometry(10, 10, 220, 120);
    auto* button = new QPushButton("NEXT", page);
    button->setGeometry(10, 10, 100, 30);
    auto* label = new QLabel("Project name", page);
    label->setGeometry(10, 60, 120, 20);
    auto* check = new QCheckBox("Detailed", page);
    check->setGeometry(10, 90, 120, 20);
    page->show();
    const QImage shot = parent.grab().toImage();
    auto onParent = [&](const QWidget* w) {
        return QRect(w->mapTo(&parent, QPoint(0, 0)), w->size());
    };

    EXPECT_EQ(shot.pixelColor(180, 60), picture); // the free face
    // The button: a light face of its own with dark text on it.
    const QRect b = onParent(button);
    const QColor face = shot.pixelColor(b.left() + 6, b.center().y());
    EXPECT_NE(face, picture);
    EXPECT_GT(qGray(face.rgb()), 180) << face.name().toStdString();
    EXPECT_LT(DarkestGray(shot, b.adjusted(20, 6, -20, -6)), 100);
    // Label and check box: their text in dark ink straight on the picture.
    for (const QWidget* text : {static_cast<QWidget*>(label), static_cast<QWidget*>(check)}) {
        const QRect r = onParent(text);
        EXPECT_EQ(shot.pixelColor(r.right() - 2, r.bottom() - 1), picture);
        EXPECT_LT(DarkestGray(shot, r), 100);
    }
}

TEST(ScrollWindow, ZeroPageAndLineSizesDefaultToTenths)
{
    struct Case
    {
        QSize total, page, line, expectedPage, expectedLine;
    };
    const Case cases[] = {
        {{1000, 500}, {0, 0}, {0, 0}, {100, 50}, {10, 5}},
        {{1000, 500}, {200, 0}, {0, 0}, {200, 50}, {20, 5}},
        {{1000, 500}, {0, 0}, {7, 3}, {100, 50}, {7, 3}},
        {{9, 99}, {0, 0}, {0, 0}, {0, 9}, {0, 0}},
    };
    for (const Case& c : cases) {
        CScrollWindow w;
        w.SetScrollSizes(c.total, c.page, c.line);
        EXPECT_EQ(w.m_sizeTotal, c.total);
        EXPECT_EQ(w.m_sizePage, c.expectedPage);
        EXPECT_EQ(w.m_sizeLine, c.expectedLine);
    }
}

TEST(ScrollWindow, ContentsThatFitShowNoBarsAndReturnToTheOrigin)
{
    CScrollWindow w;
    w.resize(200, 200);
    w.SetScrollSizes(QSize(1000, 1000));
    w.show();
    Settle();
    ASSERT_TRUE(w.OnScrollBy(QSize(300, 400)));
    EXPECT_EQ(w.verticalScrollBar()->value(), 400);
    // Told not to scroll, it answers whether it would have, and stays.
    EXPECT_TRUE(w.OnScrollBy(QSize(-5000, -5000), false));
    EXPECT_EQ(w.verticalScrollBar()->value(), 400);

    w.SetScrollSizes(QSize(100, 100));
    Settle();
    EXPECT_FALSE(w.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(w.verticalScrollBar()->isVisible());
    EXPECT_EQ(w.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(w.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(w.OnScrollBy(QSize(10, 10)));
}

TEST(ScrollWindow, WheelScrollsLinesAtMostAPageDownward)
{
    struct Case
    {
        int delta;
        QSize page;
        Qt::KeyboardModifiers keys;
        int start, expected;
    };
    const Case cases[] = {
        {-120, {0, 100}, Qt::NoModifier, 0, 30},     // 3 lines of 10 down
        {-120, {0, 20}, Qt::NoModifier, 0, 20},      // capped at one page
        {120, {0, 20}, Qt::NoModifier, 50, 20},      // upward is not capped
        {-120, {0, 100}, Qt::ControlModifier, 0, 0}, // left to others
        {-120, {0, 100}, Qt::ShiftModifier, 0, 0},
    };
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    for (const Case& c : cases) {
        CScrollWindow w;
        w.resize(200, 200);
        w.SetScrollSizes(QSize(100, 1000), c.page, QSize(0, 10));
        w.show();
        Settle();
        w.verticalScrollBar()->setValue(c.start);
        QWheelEvent wheel(QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, c.delta), Qt::NoButton, c.keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.viewport(), &wheel);
        EXPECT_EQ(w.verticalScrollBar()->value(), c.expected) << c.delta << " " << int(c.keys);
    }
}

TEST(MyWnd, LabelsAreAsWideAsTheirTextNeeds)
{
    CMyWnd panel;
    for (const QString& text : {QStringLiteral("Room"), QStringLiteral("Außentemperatur (°C)"),
                                QStringLiteral("室内机组合")}) {
        SCOPED_TRACE(text.toStdString());
        std::unique_ptr<QLabel> big(panel.AddLabel(panel.Canvas(), text, 10, 50));
        std::unique_ptr<QLabel> small(panel.AddSmallLabel(panel.Canvas(), text, 10, 50));
        EXPECT_EQ(big->geometry().topLeft(), QPoint(15, 30));
        EXPECT_EQ(big->height(), std::max(20, big->sizeHint().height()));
        EXPECT_GE(small->height(), small->sizeHint().height());
        EXPECT_EQ(big->font().pixelSize(), 14);
        EXPECT_EQ(small->font().pixelSize(), 12);
        EXPECT_GE(big->width(), 12 * int(text.size()));
        EXPECT_GE(small->width(), 10 * int(text.size()));
        EXPECT_GE(big->width(), QFontMetrics(big->font()).horizontalAdvance(text));
        EXPECT_GE(small->width(), QFontMetrics(small->font()).horizontalAdvance(text));
        EXPECT_TRUE(big->alignment() & Qt::AlignLeft);
    }
    // Latin texts keep the fixed widths: 2 pixels per character apart.
    std::unique_ptr<QLabel> big(panel.AddLabel(panel.Canvas(), "Room", 0, 20));
    std::unique_ptr<QLabel> small(panel.AddSmallLabel(panel.Canvas(), "Room", 0, 20));
    EXPECT_EQ(big->width() - small->width(), 8);
}

TEST(MyWnd, PanelFontOutlivesThePanel)
{
    auto panel = std::make_unique<CMyWnd>();
    ASSERT_NE(g_pPanelFont, nullptr);
    EXPECT_EQ(*g_pPanelFont, panel->m_pFont);
    panel.reset();
    ASSERT_NE(g_pPanelFont, nullptr);
    EXPECT_EQ(g_pPanelFont->pixelSize(), 14);
}

TEST(MyWnd, WhitePanel)
{
    CMyWnd panel;
    panel.resize(100, 100);
    panel.SetScrollSizes(QSize(300, 300));
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(shot.pixelColor(40, 40), QColor(Qt::white));
}
