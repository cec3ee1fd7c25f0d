#pragma once

#include <QRect>
#include <QSize>

// Where a bitmap lands on a printed page (both in the printer's pixels): enlarged twenty times
// at the top left when that fits both ways, else stretched to the page's width with its height
// in proportion (integer arithmetic). Empty for an empty bitmap.
QRect PrintPlacement(QSize page, QSize bitmap);
