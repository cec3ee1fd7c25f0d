#pragma once

class QFont;

// The font of the panels, set by the panel window base when it creates a panel (the most
// recent one's); null before the first. Labels on panels are written in it.
extern QFont* g_pPanelFont;
