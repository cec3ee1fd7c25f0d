#include "core/ui/Labels.h"

#include "core/ui/PanelFont.h"

#include <QLabel>

QLabel* CreateLabel(QWidget* parent, const QString& text, int x1, int y, int x2)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    if (g_pPanelFont)
        label->setFont(*g_pPanelFont);
    label->setGeometry(x1 + 2, y - 8, (x2 - 2) - (x1 + 2), 16);
    label->show();
    return label;
}
