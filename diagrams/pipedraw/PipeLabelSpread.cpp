#include "diagrams/pipedraw/PipeLabelSpread.h"

#include "diagrams/PipeLineEntity.h"

#include <limits>

namespace {

constexpr int kMostApart = 2;
constexpr int kGap = 3; // pixels between a text and what stands beside it

// What a text placed over something costs: another text or a picture, which is drawn over
// it, is covered only where no place avoids it, and lines as few as can be; off the drawing
// is worst.
constexpr long kOverText = 10000;
constexpr long kOverPicture = 100;
constexpr long kOffDrawing = 1000000;

using Shift = CPipeLineEntity::LabelShift;

struct Taken
{
    std::vector<QRect> texts;
    const std::vector<QRect>& pictures;
    std::vector<std::vector<QRect>> segments; // of each line, in the lines' order
};

struct Place
{
    Shift shift;
    long cost = std::numeric_limits<long>::max();
};

std::vector<QRect> Segments(const CPipeLineEntity& line)
{
    std::vector<QRect> segments;
    const QList<QPoint>& points = line.Points();
    for (qsizetype i = 1; i < points.size(); ++i)
        segments.push_back(QRect(points[i - 1], points[i]).normalized());
    return segments;
}

// A text's cost where it stands; the own line's segments are its to cross.
long Cost(const QRect& ink, const Taken& taken, size_t own)
{
    if (ink.isNull())
        return 0;
    if (ink.left() < 0 || ink.top() < 0)
        return kOffDrawing;
    const QRect near = ink.adjusted(-kGap, 0, kGap, 0);
    long cost = 0;
    for (const QRect& text : taken.texts)
        cost += near.intersects(text) ? kOverText : 0;
    for (const QRect& picture : taken.pictures)
        cost += near.intersects(picture) ? kOverPicture : 0;
    for (size_t line = 0; line < taken.segments.size(); ++line)
        if (line != own)
            for (const QRect& segment : taken.segments[line])
                cost += near.intersects(segment) ? 1 : 0;
    return cost;
}

// The first free place of the rule with no text more than `apart` rows off its pipe: across
// the pipe before beside it (right, then left), the fewest steps along the segment, then the
// fewest rows for each text on its own side. Where none is free, `best` keeps the cheapest
// place met, the first of equals.
bool FindFreePlace(const CPipeLineEntity& line, size_t own, int apart, const Taken& taken,
                   double zoom, Place& best)
{
    for (int side : {0, 1, -1}) {
        for (int step = 0;; ++step) {
            bool onSegment = false;
            for (int sign : {1, -1}) {
                if (step == 0 && sign < 0)
                    break;
                const int along = sign * step;
                if (!line.GetLabelBoxes(zoom, {along, 0, 0, side}))
                    continue;
                onSegment = true;
                Place place{{along, 0, 0, side}, 0};
                long upCost = std::numeric_limits<long>::max();
                long downCost = upCost;
                for (int rows = 0; rows <= apart; ++rows) {
                    const auto boxes = line.GetLabelBoxes(zoom, {along, rows, rows, side});
                    if (const long cost = Cost(boxes->sizesInk, taken, own); cost < upCost) {
                        upCost = cost;
                        place.shift.up = rows;
                    }
                    if (const long cost = Cost(boxes->lengthInk, taken, own); cost < downCost) {
                        downCost = cost;
                        place.shift.down = rows;
                    }
                }
                place.cost = upCost + downCost;
                if (place.cost < best.cost)
                    best = place;
                if (best.cost == 0)
                    return true;
            }
            if (!onSegment)
                break;
        }
    }
    return false;
}

} // namespace

std::vector<CPipeLineEntity*> SpreadPipeLabels(const std::vector<CPipeLineEntity*>& lines,
                                               std::vector<QRect> texts,
                                               const std::vector<QRect>& pictures, double zoom)
{
    Taken taken{std::move(texts), pictures, {}};
    for (const CPipeLineEntity* line : lines)
        taken.segments.push_back(Segments(*line));
    const auto place = [&](size_t own, const Place& best) {
        lines[own]->SetLabelShift(best.shift);
        const auto boxes = lines[own]->GetLabelBoxes(zoom);
        for (const QRect& ink : {boxes->sizesInk, boxes->lengthInk})
            if (!ink.isNull())
                taken.texts.push_back(ink);
    };
    // Labels with a free place first, so that a crowded one takes none of their room.
    std::vector<size_t> crowded;
    for (size_t own = 0; own < lines.size(); ++own) {
        lines[own]->SetLabelShift({});
        if (!lines[own]->GetLabelBoxes(zoom))
            continue;
        Place best;
        bool free = false;
        for (int apart = 0; apart <= kMostApart && !free; ++apart)
            free = FindFreePlace(*lines[own], own, apart, taken, zoom, best);
        if (free)
            place(own, best);
        else
            crowded.push_back(own);
    }
    std::vector<CPipeLineEntity*> said;
    for (size_t own : crowded) {
        Place best;
        FindFreePlace(*lines[own], own, kMostApart, taken, zoom, best);
        place(own, best);
        said.push_back(lines[own]);
    }
    return said;
}
