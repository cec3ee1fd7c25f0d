#include "diagrams/PipeLineEntity.h"

#include "core/base/Numbers.h"
#include "core/services/Units.h"
#include "diagrams/EquipmentMap.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

PipeDialogFactory& DialogFactory()
{
    static PipeDialogFactory factory;
    return factory;
}

constexpr double kFeetPerMetre = 3.2808398950131;

int g_labelsMeasured = 0;

} // namespace

QString PipeSizesText(const PIPE& pipe)
{
    if (pipe.m_szGasPipe.isEmpty() && pipe.m_szLiquitPipe.isEmpty()) {
        return QString();
    }
    QStringList sizes{ToBritishText(pipe.m_szGasPipe)};
    if (!pipe.m_szGasPipe1.isEmpty()) {
        sizes.append(ToBritishText(pipe.m_szGasPipe1));
    }
    sizes.append(ToBritishText(pipe.m_szLiquitPipe));
    return sizes.join(u',');
}

QString PipeLengthText(const PIPE& pipe)
{
    if (CurrentUnitChoice().m_nUnit != 0) {
        return FormatNumber("(%d)%.1fft", pipe.m_nPipeNo, pipe.m_dbLength * kFeetPerMetre);
    }
    return FormatNumber("(%d)%.1fm", pipe.m_nPipeNo, pipe.m_dbLength);
}

void SetPipeDialogFactory(PipeDialogFactory factory)
{
    DialogFactory() = std::move(factory);
}

CPipeLineEntity::CPipeLineEntity()
{
    m_nKind = kKind;
}

CPipeLineEntity::CPipeLineEntity(const QList<QPoint>& points, CEquipmentMap& node)
    : CPipeLineEntity()
{
    m_pPipe = &node.m_Pipe;
    m_points = points;
    m_labelSize = QSize(50, 24);
    SetConstraints(m_labelSize, m_labelSize);
    const LabelPosition label = GetLabelPosition();
    m_labelPos = label.found ? label.midpoint : QPoint(0, 0);
    const int x = m_labelPos.x(), y = m_labelPos.y();
    const int w = m_labelSize.width(), h = m_labelSize.height();
    // The box reaches a whole height below the label point and half a height above it; the
    // editors' hit tests and exported pictures are laid out on it.
    CDiagramLine::SetRect(DiagramRect{x, y - h / 2, x + w, y + h});
    m_bShowLabel = true;
    m_nColorState = 0;
    if (DialogFactory()) {
        m_pPipeDlg = DialogFactory()(node, *this);
        SetPropertyDialog(m_pPipeDlg.get(), kDialogTemplate);
    }
}

CPipeLineEntity::~CPipeLineEntity()
{
    SetPropertyDialog(nullptr, 0);
    m_pPipeDlg.reset();
}

std::unique_ptr<CEntity> CPipeLineEntity::Clone() const
{
    std::unique_ptr<CPipeLineEntity> clone(new CPipeLineEntity());
    clone->Copy(*this);
    return clone;
}

std::optional<CPipeLineEntity::LabelBoxes> CPipeLineEntity::GetLabelBoxes(double zoom) const
{
    return GetLabelBoxes(zoom, m_Shift);
}

std::optional<CPipeLineEntity::LabelBoxes> CPipeLineEntity::GetLabelBoxes(double zoom,
                                                                          LabelShift shift) const
{
    return GetLabelBoxes(zoom, shift, GetLabelTexts());
}

CPipeLineEntity::LabelTexts CPipeLineEntity::GetLabelTexts() const
{
    return m_pPipe ? LabelTexts{PipeSizesText(*m_pPipe), PipeLengthText(*m_pPipe)} : LabelTexts();
}

std::optional<CPipeLineEntity::LabelBoxes>
CPipeLineEntity::GetLabelBoxes(double zoom, LabelShift shift, const LabelTexts& texts) const
{
    if (!m_pPipe) {
        return std::nullopt;
    }
    const QString& sizes = texts.sizes;
    const QString& length = texts.length;
    const int d = RoundHalfUp(12 * zoom);
    const int n = int(std::max(sizes.size(), length.size()));
    // The last segment carries the label when it is longer than half the label.
    const LabelPosition label =
        shift.segment < 0 ? GetLabelPosition(int(d * n / 2.0)) : SegmentPosition(shift.segment);
    if (!label.found) {
        return std::nullopt;
    }
    if (shift.side != 0 && label.orientation != 0.0) {
        return std::nullopt;
    }
    const int rise = int(12 * zoom);
    const Inked& inked = InkedWidths(zoom, sizes, length);
    // The point each text stands over, `steps` along the segment, if still within reach.
    const int overhang = shift.overhang && label.orientation != 0.0
                             ? std::max(inked.sizesWidth, inked.lengthWidth) / 4
                             : 0;
    const auto along = [&](int steps) -> std::optional<QPoint> {
        QPoint m = label.midpoint;
        const bool upright = label.orientation == 0.0;
        (upright ? m.ry() : m.rx()) += steps * (upright ? 2 * rise + 2 : d);
        const int at = upright ? m.y() : m.x();
        const int from = upright ? label.from.y() : label.from.x();
        const int to = upright ? label.to.y() : label.to.x();
        if (at < std::min(from, to) - overhang || at > std::max(from, to) + overhang) {
            return std::nullopt;
        }
        return m;
    };
    const std::optional<QPoint> m = along(shift.along);
    const std::optional<QPoint> mLength = along(shift.along + shift.lengthAlong);
    if (!m || !mLength) {
        return std::nullopt;
    }
    const int width = d * int(sizes.isEmpty() ? length.size() : sizes.size());
    LabelBoxes boxes;
    boxes.sizes = QRect(m->x() - width / 2, m->y() - rise - 1 - shift.up * (rise + 1), width, rise);
    boxes.length =
        QRect(mLength->x() - width / 2, mLength->y() + 1 + shift.down * (rise + 1), width, rise);
    boxes.sizesText = sizes;
    boxes.lengthText = length;
    boxes.segment = QRect(label.from, label.to).normalized();
    // The text is drawn centred in its box.
    const auto ink = [](const QRect& box, const QString& text, int width) {
        if (text.isEmpty()) {
            return QRect();
        }
        return QRect(box.left() + (box.width() - width) / 2, box.top(), width, box.height());
    };
    boxes.sizesInk = ink(boxes.sizes, sizes, inked.sizesWidth);
    boxes.lengthInk = ink(boxes.length, length, inked.lengthWidth);
    if (shift.side != 0) {
        // Each text a small gap off the pipe, still centred in its box.
        const int gap = std::max(2, d / 4);
        for (auto [box, inked] : {std::pair{&boxes.sizes, &boxes.sizesInk},
                                  std::pair{&boxes.length, &boxes.lengthInk}}) {
            const int dx = inked->isNull()  ? 0
                           : shift.side > 0 ? m->x() + gap - inked->left()
                                            : m->x() - gap - inked->right();
            box->translate(dx, 0);
            inked->translate(dx, 0);
        }
    }
    return boxes;
}

LabelPosition CPipeLineEntity::SegmentPosition(int index) const
{
    LabelPosition found;
    if (index + 1 >= m_points.size()) {
        return found;
    }
    found.found = true;
    found.from = m_points[index];
    found.to = m_points[index + 1];
    found.midpoint = (found.from + found.to) / 2;
    found.orientation = found.from.x() == found.to.x() ? 0.0 : 90.0;
    return found;
}

const CPipeLineEntity::Inked& CPipeLineEntity::InkedWidths(double zoom, const QString& sizes,
                                                           const QString& length) const
{
    if (m_Inked.zoom != zoom || m_Inked.sizes != sizes || m_Inked.length != length) {
        const QFontMetrics metrics(DiagramLabelFont(zoom));
        m_Inked = {zoom, sizes, length, metrics.horizontalAdvance(sizes),
                   metrics.horizontalAdvance(length)};
        ++g_labelsMeasured;
    }
    return m_Inked;
}

int CPipeLineEntity::LabelsMeasured()
{
    return g_labelsMeasured;
}

void CPipeLineEntity::Draw(QPainter& painter, const DiagramRect&)
{
    DrawPolyline(painter, ColorOfState(1));
    if (!m_bShowLabel) {
        return;
    }
    const std::optional<LabelBoxes> label = GetLabelBoxes(m_dZoom);
    if (!label) {
        return;
    }
    DrawLabel(painter, m_dZoom, label->sizes, label->sizesText);
    DrawLabel(painter, m_dZoom, label->length, label->lengthText);
}
