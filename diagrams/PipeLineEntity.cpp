#include "diagrams/PipeLineEntity.h"

#include "core/base/Numbers.h"
#include "core/services/Units.h"
#include "diagrams/EquipmentMap.h"

#include <QPainter>

namespace {

PipeDialogFactory& DialogFactory()
{
    static PipeDialogFactory factory;
    return factory;
}

constexpr double kFeetPerMetre = 3.2808398950131;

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
    const int width = d * int(sizes.isEmpty() ? length.size() : sizes.size());
    const int left = label.midpoint.x() - width / 2;
    const int rise = int(12 * zoom);
    const int y = label.midpoint.y();
    return LabelBoxes{QRect(left, y - rise - 1, width, rise), QRect(left, y + 1, width, rise),
                      sizes, length};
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
