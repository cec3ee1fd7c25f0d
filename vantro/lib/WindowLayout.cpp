#include "vantro/lib/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Between a step button and the pages' frame, at least.
constexpr int kButtonGap = 2;

// A rectangle from its left, top, right and bottom edges, the right and bottom excluded.
QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

CMainLayout MainWindowLayout(const QRect& client, int stepButtonWidth)
{
    const int l = client.left(), t = client.top();
    const int r = l + client.width(), b = t + client.height();
    CMainLayout layout;
    layout.frame = Edges(l + (r - l) / 5, t + 98, r - 6, b - 60);
    const int frameRight = layout.frame.left() + layout.frame.width();
    const int frameBottom = layout.frame.top() + layout.frame.height();
    layout.stepBar =
        QRect(layout.frame.left(), t + 33, layout.frame.width(), layout.frame.top() - (t + 33) - 1);

    const int width = r - l;
    const int x = l + int(0.1 * (0.2 * width));
    // Wider for longer captions, but never into the pages' frame.
    const int w = std::max(int(0.8 * (0.2 * width)),
                           std::min(stepButtonWidth, layout.frame.left() - x - kButtonGap));
    int y = t + 140;
    for (QRect& button : layout.stepButtons) {
        button = QRect(x, y, w, 30);
        y += 30 + 5;
    }
    const int resultBottom = layout.stepButtons.back().top() + 30;
    layout.systemPanel = Edges(x, resultBottom + 5, x + w, frameBottom);

    const int rowTop = b - 50;
    layout.mainButton = QRect(x, rowTop, 150, 40);
    layout.helpButton = QRect(x + 170, rowTop, 120, 40);
    layout.nextButton = QRect(frameRight - 160, rowTop, 140, 40);
    layout.previousButton = QRect(frameRight - 330, rowTop, 140, 40);
    return layout;
}

QSize MinimumWindowSize(int pageWidth, const std::function<int(int width)>& pageHeight,
                        const QSize& fileButton, int stepButtonWidth)
{
    // Some of the system list shows below the step buttons.
    constexpr int kLeastPanel = 100;
    constexpr int kLarge = 100000;
    auto fits = [&](const QSize& client) {
        const QRect all(QPoint(0, 0), client);
        const CMainLayout l = MainWindowLayout(all, stepButtonWidth);
        const COpenLayout start = StartScreenLayout(all, fileButton);
        return l.stepButtons[0].width() >= stepButtonWidth && l.frame.width() >= pageWidth &&
               l.frame.height() >= pageHeight(l.frame.width()) &&
               l.helpButton.right() < l.previousButton.left() &&
               l.systemPanel.height() >= kLeastPanel &&
               start.helpButton.right() < start.newButton.left() &&
               start.openButton.bottom() < start.helpButton.top();
    };
    QSize least(1, 1);
    while (!fits(QSize(least.width(), kLarge)))
        least.rwidth() += 1;
    while (!fits(least))
        least.rheight() += 1;
    return least;
}

QRect ToggleWindowRect(const QSize& fullScreen, const QRect& workArea, const QRect& window)
{
    if (window.size() != workArea.size())
        return workArea;
    const int workRight = workArea.left() + workArea.width();
    const int workBottom = workArea.top() + workArea.height();
    QRect restored;
    if (fullScreen.width() <= 1024) {
        restored.setLeft(0);
        restored.setWidth(workRight);
    } else {
        restored.setLeft((workArea.left() + workRight) / 2 - 512);
        restored.setWidth(1024);
    }
    if (fullScreen.height() <= 770) {
        restored.setTop(0);
        restored.setHeight(workBottom);
    } else {
        restored.setTop((workArea.top() + workBottom) / 2 - 385);
        restored.setHeight(770);
    }
    return restored;
}

COpenLayout StartScreenLayout(const QRect& client, const QSize& fileButton)
{
    const int r = client.left() + client.width(), b = client.top() + client.height();
    COpenLayout layout;
    const int x = r - 30 - fileButton.width();
    const int y = client.top() + client.height() / 2;
    layout.newButton = QRect(QPoint(x, y), fileButton);
    layout.openButton = QRect(QPoint(x, y + fileButton.height() + 15), fileButton);
    const int rowTop = b - 50;
    layout.mainButton = QRect(20, rowTop, 150, 40);
    layout.languageButton = QRect(190, rowTop, 130, 40);
    layout.helpButton = QRect(340, rowTop, 100, 40);
    return layout;
}

QRect PictureAcross(const QSize& picture, const QRect& client)
{
    if (picture.isEmpty())
        return client;
    const int height =
        int(std::lround(double(client.width()) * picture.height() / picture.width()));
    // Taller than the client: cut alike at the top and the bottom; lower: on the bottom edge.
    const int top = height >= client.height() ? client.top() + (client.height() - height) / 2
                                              : client.top() + client.height() - height;
    return QRect(client.left(), top, client.width(), height);
}

std::array<QRect, 3> StepBarLayout(const QRect& bar, const QSize& button, int margin)
{
    const int w = std::min(button.width(), (bar.width() - 2 * margin) / 3);
    const int h = button.height();
    const int right = bar.left() + bar.width();
    const int cx = bar.left() + bar.width() / 2, cy = bar.top() + bar.height() / 2;
    const int top = cy - h / 2, bottom = cy + h / 2;
    return {Edges(bar.left() + margin, top, bar.left() + margin + w, bottom),
            Edges(cx - w / 2, top, cx + w / 2, bottom),
            Edges(right - margin - w, top, right - margin, bottom)};
}

std::array<CStepArrow, 2> StepBarArrows(const std::array<QPoint, 3>& centres, bool selectionBar)
{
    const QPoint l = centres[0], c = centres[1], r = centres[2];
    // The selection bar's second arrow ends one pixel further right.
    const int lastInset = selectionBar ? 13 : 14;
    const QLine lines[2] = {QLine(l.x() + 14, l.y() - 8, c.x() - 14, c.y() - 8),
                            QLine(c.x() + 14, c.y() - 8, r.x() - lastInset, r.y() - 8)};
    std::array<CStepArrow, 2> arrows;
    for (int i = 0; i < 2; ++i) {
        const QPoint m((lines[i].x1() + lines[i].x2()) / 2, (lines[i].y1() + lines[i].y2()) / 2);
        arrows[i] = {lines[i], {m, QPoint(m.x() - 5, m.y() - 5), QPoint(m.x() - 5, m.y() + 5)}};
    }
    return arrows;
}
