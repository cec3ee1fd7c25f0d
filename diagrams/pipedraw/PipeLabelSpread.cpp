#include "diagrams/pipedraw/PipeLabelSpread.h"

#include "diagrams/PipeLineEntity.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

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
    std::vector<QRect> texts; // of the nodes
    const std::vector<QRect>& pictures;
    std::vector<std::vector<QRect>> segments; // of each line, in the lines' order
    std::vector<QRect> bounds;                // of each line's segments together
    std::vector<std::array<QRect, 2>> labels; // of each line placed so far
};

// The first places let a label cross its own pipe anywhere; a place that covers nothing at
// all keeps off the own pipe's other segments too.
constexpr bool kOwnPipeCrossed = false;
constexpr bool kNothingCovered = true;

// One pipe's label: its texts are made once for the many places tried.
struct Label
{
    const CPipeLineEntity& line;
    CPipeLineEntity::LabelTexts texts;
    double zoom;

    std::optional<CPipeLineEntity::LabelBoxes> at(const Shift& shift) const
    {
        return line.GetLabelBoxes(zoom, shift, texts);
    }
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

// A text's cost where it stands, written along the segment `along` of the line `own`.
long Cost(const QRect& ink, const Taken& taken, size_t own, const QRect& along, bool ownPipe)
{
    if (ink.isNull())
        return 0;
    if (ink.left() < 0 || ink.top() < 0)
        return kOffDrawing;
    const QRect near = ink.adjusted(-kGap, 0, kGap, 0);
    long cost = 0;
    for (const QRect& text : taken.texts)
        cost += near.intersects(text) ? kOverText : 0;
    for (size_t line = 0; line < taken.labels.size(); ++line)
        if (line != own)
            for (const QRect& text : taken.labels[line])
                cost += !text.isNull() && near.intersects(text) ? kOverText : 0;
    for (const QRect& picture : taken.pictures)
        cost += near.intersects(picture) ? kOverPicture : 0;
    for (size_t line = 0; line < taken.segments.size(); ++line)
        if (near.intersects(taken.bounds[line]))
            for (const QRect& segment : taken.segments[line])
                if (line != own || (ownPipe && segment != along))
                    cost += near.intersects(segment) ? 1 : 0;
    return cost;
}

long Cost(const Label& label, const Shift& shift, size_t own, const Taken& taken, bool ownPipe)
{
    const auto boxes = label.at(shift);
    return Cost(boxes->sizesInk, taken, own, boxes->segment, ownPipe) +
           Cost(boxes->lengthInk, taken, own, boxes->segment, ownPipe);
}

// The first free place of the rule with no text more than `apart` rows off its pipe: across
// the pipe before beside it (right, then left), the fewest steps along the segment, then the
// fewest rows for each text on its own side. Where none is free, `best` keeps the cheapest
// place met, the first of equals.
bool FindFreePlace(const Label& label, size_t own, int apart, const Taken& taken, Place& best)
{
    for (int side : {0, 1, -1}) {
        for (int step = 0;; ++step) {
            bool onSegment = false;
            for (int sign : {1, -1}) {
                if (step == 0 && sign < 0)
                    break;
                const int along = sign * step;
                if (!label.at({along, 0, 0, side}))
                    continue;
                onSegment = true;
                Place place{{along, 0, 0, side}, 0};
                long upCost = std::numeric_limits<long>::max();
                long downCost = upCost;
                for (int rows = 0; rows <= apart; ++rows) {
                    const auto boxes = label.at({along, rows, rows, side});
                    if (const long cost =
                            Cost(boxes->sizesInk, taken, own, boxes->segment, kOwnPipeCrossed);
                        cost < upCost) {
                        upCost = cost;
                        place.shift.up = rows;
                    }
                    if (const long cost =
                            Cost(boxes->lengthInk, taken, own, boxes->segment, kOwnPipeCrossed);
                        cost < downCost) {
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

// The first free place with the fewest rows between the texts and the pipe, or `best` as
// above.
bool FindNearestFreePlace(const Label& label, size_t own, const Taken& taken, Place& best)
{
    for (int apart = 0; apart <= kMostApart; ++apart)
        if (FindFreePlace(label, own, apart, taken, best))
            return true;
    return false;
}

// Whether another segment of a pipe, from `a` to `b`, may carry its label (as drawn at its own
// place, `plain`) on that side: a level one longer than half the label, which stands over it
// mostly; an upright one as long as both texts, which stand beside it, as across it they would
// be crossed by their pipe again.
bool Carries(QPoint a, QPoint b, int side, const CPipeLineEntity::LabelBoxes& plain)
{
    if (a.x() != b.x())
        return std::abs(b.x() - a.x()) >
               std::max(plain.sizesInk.width(), plain.lengthInk.width()) / 2;
    return side != 0 &&
           std::abs(b.y() - a.y()) > plain.sizesInk.height() + plain.lengthInk.height();
}

// The nearest place where each text covers nothing at all, its own pipe's other segments and
// the label's other text included, beside the pipe on the same side: each text on its own, the
// fewest rows off the pipe, then the fewest steps along its segment, hanging past its ends
// where it must, the length text still below the sizes; with `otherSegments`, then along the
// pipe's other segments that can carry it, in their order. False where a text has no such
// place.
bool FindUncoveredPlace(const Label& label, size_t own, const Taken& taken, bool otherSegments,
                        Shift& found)
{
    constexpr int kMostApartUncovered = kMostApart + 1;
    using Boxes = CPipeLineEntity::LabelBoxes;
    // The first shift that `make` builds from rows and steps whose text `ink` covers nothing
    // and stands below the text `above`, if any.
    const auto nearest = [&](auto make, QRect Boxes::*ink,
                             const QRect& above) -> std::optional<Shift> {
        for (int rows = 0; rows <= kMostApartUncovered; ++rows)
            for (int step = 0;; ++step) {
                bool onSegment = false;
                for (int sign : {1, -1}) {
                    if (step == 0 && sign < 0)
                        break;
                    const Shift shift = make(rows, sign * step);
                    const auto boxes = label.at(shift);
                    if (!boxes)
                        continue;
                    onSegment = true;
                    const QRect& text = (*boxes).*ink;
                    if (Cost(text, taken, own, boxes->segment, kNothingCovered) == 0 &&
                        (above.isNull() || text.top() > above.bottom()))
                        return shift;
                }
                if (!onSegment)
                    break;
            }
        return std::nullopt;
    };
    const QList<QPoint>& points = label.line.Points();
    const int segments = otherSegments ? int(points.size()) - 1 : 0;
    const Boxes plain = *label.at({});
    for (int segment = -1; segment < segments; ++segment)
        for (int side : {0, 1, -1}) {
            if (segment >= 0 && !Carries(points[segment], points[segment + 1], side, plain))
                continue;
            const auto sizes = nearest(
                [&](int rows, int along) { return Shift{along, rows, 0, side, true, 0, segment}; },
                &Boxes::sizesInk, QRect());
            if (!sizes)
                continue;
            const QRect sizesInk = label.at(*sizes)->sizesInk;
            const auto length = nearest(
                [&](int rows, int along) {
                    return Shift{sizes->along,         sizes->up, rows, side, true,
                                 along - sizes->along, segment};
                },
                &Boxes::lengthInk, sizesInk);
            if (length) {
                found = *length;
                return true;
            }
        }
    return false;
}

} // namespace

std::vector<CPipeLineEntity*> SpreadPipeLabels(const std::vector<CPipeLineEntity*>& lines,
                                               std::vector<QRect> texts,
                                               const std::vector<QRect>& pictures, double zoom)
{
    Taken taken{
        std::move(texts), pictures, {}, {}, std::vector<std::array<QRect, 2>>(lines.size())};
    std::vector<Label> labels;
    for (const CPipeLineEntity* line : lines) {
        taken.segments.push_back(Segments(*line));
        QRect bound;
        for (const QRect& segment : taken.segments.back())
            bound |= segment;
        taken.bounds.push_back(bound);
        labels.push_back({*line, line->GetLabelTexts(), zoom});
    }
    const auto place = [&](size_t own, const Shift& shift) {
        lines[own]->SetLabelShift(shift);
        const auto boxes = labels[own].at(shift);
        taken.labels[own] = {boxes->sizesInk, boxes->lengthInk};
    };
    const auto cost = [&](size_t own, bool ownPipe) {
        return Cost(labels[own], lines[own]->GetLabelShift(), own, taken, ownPipe);
    };
    // Labels with a free place first, so that a crowded one takes none of their room.
    std::vector<size_t> crowded;
    for (size_t own = 0; own < lines.size(); ++own) {
        lines[own]->SetLabelShift({});
        if (!labels[own].at({}))
            continue;
        Place best;
        if (FindNearestFreePlace(labels[own], own, taken, best))
            place(own, best.shift);
        else
            crowded.push_back(own);
    }
    for (size_t own : crowded) {
        Place best;
        FindFreePlace(labels[own], own, kMostApart, taken, best);
        place(own, best.shift);
    }
    // With every label placed, one that covers anything, its own pipe included, moves where
    // it covers nothing at all, if it can; the others keep their places, so none gets worse.
    // The room it leaves may give a crowded label a better place, and that one's room another
    // label; the rounds end when no label moves, or after one round per label at most, lest two
    // crowded labels take turns at the same place. Places along the pipe's other segments are
    // tried only once no label finds one along its own, so they take no label's room there.
    for (bool otherSegments : {false, true}) {
        bool moved = true;
        for (size_t round = 0; moved && round < lines.size(); ++round) {
            moved = false;
            for (size_t own = 0; own < lines.size(); ++own) {
                Shift shift;
                if (labels[own].at(lines[own]->GetLabelShift()) &&
                    cost(own, kNothingCovered) != 0 &&
                    FindUncoveredPlace(labels[own], own, taken, otherSegments, shift)) {
                    place(own, shift);
                    moved = true;
                }
            }
            for (size_t own : crowded) {
                const long now = cost(own, kOwnPipeCrossed);
                Place best;
                if (now != 0 &&
                    (FindNearestFreePlace(labels[own], own, taken, best), best.cost < now)) {
                    place(own, best.shift);
                    moved = true;
                }
            }
        }
    }
    std::vector<CPipeLineEntity*> said;
    for (size_t own : crowded)
        if (cost(own, kOwnPipeCrossed) != 0)
            said.push_back(lines[own]);
    return said;
}
