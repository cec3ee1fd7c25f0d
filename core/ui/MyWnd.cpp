#include "core/ui/MyWnd.h"

#include "core/ui/PanelFont.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QFont PanelFont(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    // Arial has no face lighter than regular, which is what the thin weight asked for shows.
    font.setWeight(QFont::Normal);
    return font;
}

QLabel* MakeLabel(QWidget* panel, const QString& text, int x, int y, const QFont& font,
                  int pixelsPerChar)
{
    auto* label = new QLabel(text, panel);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Translated and Chinese texts may need more than the fixed width per character.
    const int width =
        std::max(pixelsPerChar * int(text.size()), QFontMetrics(font).horizontalAdvance(text) + 2);
    // Lines 20 pixels high, or as high as a script's fallback font draws them.
    label->setGeometry(x + 5, y - 20, width, std::max(20, label->sizeHint().height()));
    label->show();
    return label;
}

} // namespace

CMyWnd::CMyWnd(QWidget* parent)
    : CScrollWindow(parent), m_pFont(PanelFont(14)), m_pSmallFont(PanelFont(12))
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    Canvas()->setAutoFillBackground(true);
    Canvas()->setPalette(pal);

    // The panel font lives for the whole program, so it never outlives a panel's own fonts.
    static QFont panelFont;
    panelFont = m_pFont;
    g_pPanelFont = &panelFont;
}

QLabel* CMyWnd::AddLabel(QWidget* panel, const QString& text, int x, int y) const
{
    return MakeLabel(panel, text, x, y, m_pFont, 12);
}

QLabel* CMyWnd::AddSmallLabel(QWidget* panel, const QString& text, int x, int y) const
{
    return MakeLabel(panel, text, x, y, m_pSmallFont, 10);
}
