#pragma once

#include <QMenu>
#include <memory>

class CDrawEntityWnd;

// The diagram window's own popup: Cut, Copy, Paste, Group, Ungroup, each greyed when it has
// nothing to act on. Each action carries its command (DiagramMenuCommand) as data.
class CDiagramMenu
{
public:
    // The menu, made on first use, with its items enabled for the window's state.
    QMenu* GetPopupMenu(CDrawEntityWnd& wnd);

private:
    std::unique_ptr<QMenu> m_menu;
};

// An action of a popup that carries its command as data.
QAction* AddCommand(QMenu& menu, const char* text, int command);
