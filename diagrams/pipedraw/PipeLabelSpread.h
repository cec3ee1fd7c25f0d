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
// then over no picture where it can, across the fewest lines. Then a label that covers
// anything, its own pipe's other segments too, moves where it covers nothing at all if there
// is such a place: each text on its own, the fewest rows off the pipe (three at most), then the
// fewest steps along its segment, hanging past the segment's ends where it must, the length
// below the sizes; where no label finds such a place any more, also beside its pipe's other
// upright segments as long as both texts, or along its other level ones longer than half the
// label. A crowded label takes the room such a move
// leaves. Returns the lines whose labels still lie over another text, line or picture, in the
// lines' order.
std::vector<CPipeLineEntity*> SpreadPipeLabels(const std::vector<CPipeLineEntity*>& lines,
                                               std::vector<QRect> texts,
                                               const std::vector<QRect>& pictures, double zoom);
