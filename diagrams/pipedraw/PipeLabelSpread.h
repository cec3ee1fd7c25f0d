#pragma once

#include <QRect>
#include <vector>

class CPipeLineEntity;

// Moves the labels of pipes, in the lines' order, off what the drawing shows already: the
// nodes' labels (`texts`) and the labels of pipes placed before them, the nodes' pictures and
// the other pipes' lines, keeping a small gap. A label takes the first free place of: its own;
// further along its segment, a step either way at a time; on an upright segment, beside the
// pipe instead of across it; the same with its texts one, then two rows further off the pipe.
// A label with no free place is placed after all others, at the least-bad place: over no text,
// then over no picture where it can, across the fewest lines. Returns the lines whose labels
// found no free place, in the lines' order.
std::vector<CPipeLineEntity*> SpreadPipeLabels(const std::vector<CPipeLineEntity*>& lines,
                                               std::vector<QRect> texts,
                                               const std::vector<QRect>& pictures, double zoom);
