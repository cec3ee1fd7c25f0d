#include "diagrams/ui/DiagramMenu.h"

#include "core/base/Translate.h"
#include "diagrams/ui/DrawEntityWnd.h"

QAction* AddCommand(QMenu& menu, const char* text, int command)
{
    QAction* action = menu.addAction(Translate(QString::fromLatin1(text)));
    action->setData(command);
    return action;
}

QMenu* CDiagramMenu::GetPopupMenu(CDrawEntityWnd& wnd)
{
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>();
        AddCommand(*m_menu, "Cut", kCmdMenuCut);
        AddCommand(*m_menu, "Copy", kCmdMenuCopy);
        AddCommand(*m_menu, "Paste", kCmdMenuPaste);
        m_menu->addSeparator();
        AddCommand(*m_menu, "Group", kCmdMenuGroup);
        AddCommand(*m_menu, "Ungroup", kCmdMenuUngroup);
    }
    CContainer* container = wnd.Container();
    const int selected = container ? container->GetSelectCount() : 0;
    const bool pasteHolds = container && container->ObjectsInPaste() > 0;
    for (QAction* action : m_menu->actions()) {
        switch (action->data().toInt()) {
        case kCmdMenuCut:
        case kCmdMenuCopy:
            action->setEnabled(selected > 0);
            break;
        case kCmdMenuPaste:
            action->setEnabled(pasteHolds);
            break;
        case kCmdMenuGroup:
        case kCmdMenuUngroup:
            action->setEnabled(selected >= 2);
            break;
        default:
            break;
        }
    }
    return m_menu.get();
}
