#pragma once

#include "gridext/GridTipBinding.h"

class CControllerCatalogue;
class CGridCtrl;
class CProject;

// What the program's grids show in their hover tips, by tip mode (CGridCtrl::m_nTipMode);
// a tip of empty text is not shown. Line 0 (titles) never shows one.

// Mode 3, the indoor-unit grid: over a line's "IU Type" or "IU Model" cell the series and
// the type picture of that row's unit.
GridTip IUTypeTip(const CProject& project, int tipMode, int line, int col);

// Modes 0 and 1, the controller page's grids: over column 5 (mode 0) or 1 (mode 1) the notice
// and picture of the controller model written in the next column.
GridTip ControllerTip(const CControllerCatalogue& catalogue, const CGridCtrl& grid, int tipMode,
                      int line, int col);
