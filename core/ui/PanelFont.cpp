#include "core/ui/PanelFont.h"

QFont* g_pPanelFont = nullptr;
