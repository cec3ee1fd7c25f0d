#pragma once

#include "core/ui/ScrollWindow.h"

#include <QFont>

class QLabel;

// A white scrolling panel with two Arial fonts and factories for its text labels. Creating a
// panel makes its font the panel font (g_pPanelFont).
class CMyWnd : public CScrollWindow
{
    Q_OBJECT
public:
    explicit CMyWnd(QWidget* parent = nullptr);

    // A left-aligned label whose bottom-left corner is (x + 5, y), 20 pixels high and 12 pixels
    // per character wide, or wider when the text needs it. The caller keeps and deletes it.
    QLabel* AddLabel(QWidget* panel, const QString& text, int x, int y) const;
    // The same with 10 pixels per character and the small font.
    QLabel* AddSmallLabel(QWidget* panel, const QString& text, int x, int y) const;

    QFont m_pFont;      // Arial, 14 pixels
    QFont m_pSmallFont; // Arial, 12 pixels
};
