#pragma once

#include <QRect>
#include <vector>

class CPipeLineEntity;

// Moves the labels of pipes that would cover a text the drawing shows already (`texts`: the
// nodes' labels) or the label of a pipe placed before them, in the lines' order, keeping a
// small gap; the nodes' pictures are kept free where the label finds room. A label takes the
// first free place of: its own; further along its segment, a step either way at a time; the
// same with its texts one, then two rows further off the pipe. A label with no free place
// keeps its own.
void SpreadPipeLabels(const std::vector<CPipeLineEntity*>& lines, std::vector<QRect> texts,
                      const std::vector<QRect>& pictures, double zoom);
