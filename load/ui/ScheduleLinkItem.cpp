#include "load/ui/ScheduleLinkItem.h"

#include "load/ui/SetTimeDlg.h"

CScheduleLinkItem::CScheduleLinkItem()
{
    m_dHours.fill(100.0);
    SetLinkColors(QColor(0, 0, 255), QColor(150, 0, 150), QColor(0, 0, 255));
}

void CScheduleLinkItem::OnLinkClick()
{
    CSetTimeDlg editor(m_dHours, Control());
    if (editor.exec() == QDialog::Accepted)
        m_dHours = editor.Hours();
}
