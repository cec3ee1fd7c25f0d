#include "diagrams/pipedraw/PipeLabelSpread.h"

#include "diagrams/PipeLineEntity.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kMostApart = 2;
constexpr int kGap = 3; // pixels between two texts side by side

using Shift = CPipeLineEntity::LabelShift;

// A text of a label is free where it stays on the drawing and covers nothing taken.
bool Free(const QRect& ink, const std::vector<const std::vector<QRect>*>& taken)
{
    if (ink.isNull())
        return true;
    if (ink.left() < 0 || ink.top() < 0)
        return false;
    for (const std::vector<QRect>* boxes : taken)
        for (const QRect& other : *boxes)
            if (ink.intersects(other.adjusted(-kGap, 0, kGap, 0)))
                return false;
    return true;
}

// The free place nearest the label's own with no text more than `apart` rows off its pipe:
// the fewest steps along the segment, then the fewest rows for each text on its own side.
std::optional<Shift> FreePlace(const CPipeLineEntity& line, int apart,
                               const std::vector<const std::vector<QRect>*>& taken, double zoom)
{
    for (int step = 0;; ++step) {
        bool onSegment = false;
        for (int sign : {1, -1}) {
            if (step == 0 && sign < 0)
                break;
            const int along = sign * step;
            if (!line.GetLabelBoxes(zoom, {along, 0, 0}))
                continue;
            onSegment = true;
            std::optional<int> up, down;
            for (int rows = 0; rows <= apart; ++rows) {
                const auto boxes = line.GetLabelBoxes(zoom, {along, rows, rows});
                if (!up && Free(boxes->sizesInk, taken))
                    up = rows;
                if (!down && Free(boxes->lengthInk, taken))
                    down = rows;
            }
            if (up && down)
                return Shift{along, *up, *down};
        }
        if (!onSegment)
            return std::nullopt;
    }
}

} // namespace

void SpreadPipeLabels(const std::vector<CPipeLineEntity*>& lines, std::vector<QRect> texts,
                      const std::vector<QRect>& pictures, double zoom)
{
    // Clear of the pictures too where there is room, else clear of the texts alone.
    const std::vector<std::vector<const std::vector<QRect>*>> wishes{{&texts, &pictures}, {&texts}};
    for (CPipeLineEntity* line : lines) {
        line->SetLabelShift({});
        if (!line->GetLabelBoxes(zoom))
            continue;
        std::optional<Shift> chosen;
        for (const auto& taken : wishes)
            for (int apart = 0; apart <= kMostApart && !chosen; ++apart)
                chosen = FreePlace(*line, apart, taken, zoom);
        if (chosen)
            line->SetLabelShift(*chosen);
        const auto boxes = line->GetLabelBoxes(zoom);
        for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk})
            if (!ink.isNull())
                texts.push_back(ink);
    }
}
