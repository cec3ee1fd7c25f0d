#include "platform/widgets/XInfoTipLayout.h"

XInfoTipLayout ComputeXInfoTipLayout(const QSize& textExtent, const QSize& icon,
                                     const QSize& picture)
{
    // The text rectangle grows by the corner size on every side.
    int w = textExtent.width() + 2 * kTipCornerWidth;
    int h = textExtent.height() + 2 * kTipCornerHeight;
    XInfoTipLayout out;
    out.textLeft = kTipCornerWidth;
    if (!icon.isEmpty()) {
        w += icon.width() + kTipIconMargin;
        h = std::max(h, icon.height());
        out.textLeft += icon.width() + kTipIconMargin;
    }
    if (!picture.isEmpty()) {
        // The body then follows the picture's height, not the text's.
        w += picture.width() + kTipIconMargin;
        h = picture.height() + kTipCornerHeight;
        out.textLeft += picture.width() + kTipIconMargin;
    }
    out.body = QSize(w, h);
    out.window = QSize(w, h + kTipLeader);
    out.leader = QPolygon({QPoint(w - kTipCornerWidth, h - kTipCornerHeight),
                           QPoint(w - kTipCornerWidth, h + kTipLeader - kTipCornerHeight),
                           QPoint(w - kTipCornerWidth - kTipLeader, h - kTipCornerHeight)});
    out.leaderTip = QPoint(w - kTipCornerWidth, h + kTipLeader - kTipCornerHeight);
    return out;
}
