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
    if (!m_pPipe) {
        return std::nullopt;
    }
    const QString sizes = PipeSizesText(*m_pPipe);
    const QString length = PipeLengthText(*m_pPipe);
    const int d = RoundHalfUp(12 * zoom);
    const int n = int(std::max(sizes.size(), length.size()));
    // The last segment carries the label when it is longer than half the label.
    const LabelPosition label = GetLabelPosition(int(d * n / 2.0));
    if (!label.found) {
        return std::nullopt;
    }
    if (shift.side != 0 && label.orientation != 0.0) {
        return std::nullopt;
    }
    const int rise = int(12 * zoom);
    QPoint m = label.midpoint;
    if (label.orientation == 0.0) {
        m.ry() += shift.along * (2 * rise + 2);
        if (m.y() < std::min(label.from.y(), label.to.y()) ||
            m.y() > std::max(label.from.y(), label.to.y())) {
            return std::nullopt;
        }
    } else {
        m.rx() += shift.along * d;
        if (m.x() < std::min(label.from.x(), label.to.x()) ||
            m.x() > std::max(label.from.x(), label.to.x())) {
            return std::nullopt;
        }
    }
    const int width = d * int(sizes.isEmpty() ? length.size() : sizes.size());
    const int left = m.x() - width / 2;
    LabelBoxes boxes;
    boxes.sizes = QRect(left, m.y() - rise - 1 - shift.up * (rise + 1), width, rise);
    boxes.length = QRect(left, m.y() + 1 + shift.down * (rise + 1), width, rise);
    boxes.sizesText = sizes;
    boxes.lengthText = length;
    // The text is drawn centred in its box.
    const Inked& inked = InkedWidths(zoom, sizes, length);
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
                           : shift.side > 0 ? m.x() + gap - inked->left()
                                            : m.x() - gap - inked->right();
            box->translate(dx, 0);
            inked->translate(dx, 0);
        }
    }
    return boxes;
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
