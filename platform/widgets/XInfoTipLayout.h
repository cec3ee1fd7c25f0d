#pragma once

#include <QPolygon>
#include <QSize>

// The shape of a hover tip: a body with rounded corners and a leader triangle below its
// right side. Sizes in pixels; an empty icon or picture size means none.
struct XInfoTipLayout
{
    QSize body;       // w x h of the rounded body
    QSize window;     // w x (h + leader height)
    QPolygon leader;  // the triangle, in window coordinates
    int textLeft = 0; // where the text starts
    QPoint leaderTip; // the point the tip points at, in window coordinates
};

inline constexpr int kTipCornerWidth = 12;
inline constexpr int kTipCornerHeight = 10;
inline constexpr int kTipIconMargin = 5;
inline constexpr int kTipLeader = 25;

XInfoTipLayout ComputeXInfoTipLayout(const QSize& textExtent, const QSize& icon,
                                     const QSize& picture);
