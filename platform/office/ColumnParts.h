#pragma once

#include "platform/office/WordDocument.h"

#include <vector>

namespace office {

// The parts a table is printed in (see WordTable::ColumnGroups): the columns (from 1) of each,
// from the width each column needs to print its words whole and the room the page gives. A
// table that fits, or has no groups, is one part of every column. Otherwise each part holds the
// key columns and as many whole groups, in order, as fit beside them; a group that does not fit
// even alone beside them takes a part of its own.
std::vector<std::vector<int>> ColumnParts(const std::vector<double>& needs,
                                          const WordTable::ColumnGroups& groups, double room);

} // namespace office
