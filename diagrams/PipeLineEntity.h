#pragma once

#include "diagrams/framework/PipeLineSegment.h"
#include "diagrams/framework/PropertyDialog.h"

#include <QString>
#include <functional>
#include <memory>

class CEquipmentMap;
class CPipeLineEntity;
struct PIPE;

// Texts a pipe line shows: the sizes above the pipe ("gas,liquid" or "gas,gas 2,liquid" as
// the length unit shows sizes; empty when neither gas nor liquid size is known) and the
// number and length below it ("(2)3.0m", or "(2)9.8ft" in feet).
QString PipeSizesText(const PIPE& pipe);
QString PipeLengthText(const PIPE& pipe);

// Makes the pipe dialog of a new pipe line; the dialogs are widgets and install it. Without
// one, pipe lines have no dialog.
using PipeDialogFactory =
    std::function<std::unique_ptr<IPropertyDialog>(CEquipmentMap& node, CPipeLineEntity& line)>;
void SetPipeDialogFactory(PipeDialogFactory factory);

// The drawn pipe from a piping node to its parent: a blue polyline with the pipe's sizes above
// and its number and length below. It shows the node's pipe (not owned; the node outlives
// its lines, which the editor rebuilds on every layout) and owns the pipe's dialog.
class CPipeLineEntity : public CPipeLineSegment
{
public:
    static constexpr int kKind = 4;
    static constexpr unsigned kDialogTemplate = 175;

    // Corner points in canvas pixels at the editor's zoom (at least two), and the node whose
    // pipe to its parent the line draws.
    CPipeLineEntity(const QList<QPoint>& points, CEquipmentMap& node);
    ~CPipeLineEntity() override;

    // A pipe line with the same points and label, but without pipe or dialog: the tree may
    // change before an undo brings the clone back, so it never points into it.
    std::unique_ptr<CEntity> Clone() const override;
    void Draw(QPainter& painter, const DiagramRect& rect) override;

    const PIPE* GetPipe() const { return m_pPipe; }

    // The sizes text and its box (above the pipe) and the length text and its box (below) at
    // a zoom, with the part of each box the text covers as drawn (null without text), and the
    // segment the label is written along, as the box of its ends; none without a pipe or a
    // label point.
    struct LabelBoxes
    {
        QRect sizes;
        QRect length;
        QString sizesText;
        QString lengthText;
        QRect sizesInk;
        QRect lengthInk;
        QRect segment;
    };
    std::optional<LabelBoxes> GetLabelBoxes(double zoom) const;

    // A label moved off the labels of other pipes: `along` steps along its segment (a
    // character's width on a level segment, the label's height on an upright one), its sizes
    // `up` rows higher and its length `down` rows lower; on an upright segment `side` puts its
    // texts beside the pipe instead of across it, -1 at its left, 1 at its right; the length
    // text steps `lengthAlong` further on its own. With `overhang`, the middle of a text on a
    // level segment may step up to a quarter of the wider text past either end, so that a
    // label longer than the segment clears a corner. A `segment` of 0 or more writes the label
    // along that segment of the line (from its point of that index) instead of its own.
    struct LabelShift
    {
        int along = 0;
        int up = 0;
        int down = 0;
        int side = 0;
        bool overhang = false;
        int lengthAlong = 0;
        int segment = -1;
    };
    // The boxes with the shift; none where it leaves the label's segment (and the overhang),
    // or puts the texts beside a level one.
    std::optional<LabelBoxes> GetLabelBoxes(double zoom, LabelShift shift) const;
    // The label's texts as its pipe now reads; given back to GetLabelBoxes for each of many
    // shifts of one label, they are made once, not at every shift.
    struct LabelTexts
    {
        QString sizes;
        QString length;
    };
    LabelTexts GetLabelTexts() const;
    std::optional<LabelBoxes> GetLabelBoxes(double zoom, LabelShift shift,
                                            const LabelTexts& texts) const;
    void SetLabelShift(LabelShift shift) { m_Shift = shift; }
    LabelShift GetLabelShift() const { return m_Shift; }

    // How many times a label's texts were measured; for tests.
    static int LabelsMeasured();

private:
    CPipeLineEntity();

    // The widths the label's texts take as drawn at the zoom. Measuring a text takes far
    // longer than the rest of the boxes, and a label is placed by trying many shifts.
    struct Inked
    {
        double zoom = 0.0;
        QString sizes, length;
        int sizesWidth = 0, lengthWidth = 0;
    };
    const Inked& InkedWidths(double zoom, const QString& sizes, const QString& length) const;
    // The segment from the point of that index to the next; not found past the last point.
    LabelPosition SegmentPosition(int index) const;

    const PIPE* m_pPipe = nullptr;
    LabelShift m_Shift;
    mutable Inked m_Inked;
    std::unique_ptr<IPropertyDialog> m_pPipeDlg;
};
