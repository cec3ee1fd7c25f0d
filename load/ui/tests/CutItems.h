#pragma once

#include <QStringList>

class QAbstractItemView;

// The texts of a view's items, in every row and column and below every row, that need more
// width than the view gives them.
QStringList CutItems(const QAbstractItemView& view);
