#pragma once

#include <QPoint>

class CDrawingDlg;
class CEquipmentMap;
class CDrawPictureStatic;
class QWidget;

// Where things are on the piping page, read from what it shows.

// The editor's viewport, where the drawing takes the mouse.
QWidget* Canvas(CDrawingDlg* page);
// The centre of a node's view, in the viewport.
QPoint CentreOf(CDrawingDlg* page, const CEquipmentMap* node);
// A point on the middle of the longest piece of the pipe from a node up to its parent, in the
// viewport.
QPoint PipeOf(CDrawingDlg* page, const CEquipmentMap* node);
// A point of the canvas away from every view.
QPoint EmptyPlace(CDrawingDlg* page);
// The strip's n-th tile of the kind that is offered (shown), or nullptr.
CDrawPictureStatic* OfferedTile(CDrawingDlg* page, int kind, int n = 0);
