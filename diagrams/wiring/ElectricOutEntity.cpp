#include "diagrams/wiring/ElectricOutEntity.h"

#include "diagrams/framework/EntityPictures.h"
#include "diagrams/wiring/WiringPaint.h"

#include <QImage>
#include <QPainter>

namespace {

const QColor kRed(255, 0, 0);
constexpr int kTextHeight = 10;
constexpr int kPictureWidth = 56;

struct Terminal
{
    const char* name;
    int left, right; // from the module's middle
};
constexpr Terminal kTerminals[] = {{"P", -52, -36}, {"Q", -36, -20}, {"E", -20, -4},
                                   {"H1", 1, 17},   {"H2", 17, 33},  {"E", 33, 49}};
// Each joint lies under the middle terminal of its group of three.
constexpr int kJointX[] = {-28, 25};
constexpr int kTerminalTop = 7; // below the picture
constexpr int kTerminalBottom = 22;
constexpr int kJointDepth = 32;

} // namespace

CElectricOutEntity::CElectricOutEntity(const QString& title, const QString& picturePath)
    : CElectricEntity(kSingleWidth, kHeight)
{
    SetTitle(title);
    SetFileName(picturePath);
}

CElectricOutEntity::CElectricOutEntity(const QString& title, const QStringList& modulePictures)
    : CElectricEntity(kSingleWidth, kHeight)
{
    SetTitle(title);
    SetModulePictures(modulePictures);
}

void CElectricOutEntity::SetPicture(const QString& path)
{
    m_ModulePictures.clear();
    SetFileName(path);
    SetSymbolSize(kSingleWidth, kHeight);
}

void CElectricOutEntity::SetModulePictures(const QStringList& paths)
{
    m_ModulePictures = paths;
    SetFileName(QString());
    const int modules = int(paths.size());
    SetSymbolSize(modules == 0 ? kSingleWidth : kModuleWidth + kModulePitch * (modules - 1),
                  kHeight);
}

int CElectricOutEntity::ModuleCount() const
{
    return m_ModulePictures.isEmpty() ? 1 : int(m_ModulePictures.size());
}

QRect CElectricOutEntity::ModuleBox(int k) const
{
    const QRect r = CanvasRect();
    if (m_ModulePictures.isEmpty())
        return r;
    return QRect(r.left() + kModulePitch * k, r.top(), kModuleWidth, r.height());
}

QString CElectricOutEntity::ModulePicture(int k) const
{
    return m_ModulePictures.isEmpty() ? m_szFileName : m_ModulePictures.value(k);
}

QRect CElectricOutEntity::PictureArea(int k) const
{
    const QRect box = ModuleBox(k);
    const QImage* picture = EntityPicture(ModulePicture(k));
    if (!picture)
        return box;
    const int g = (box.width() - kPictureWidth) / 2;
    return FittedPicture(*picture,
                         Edges(box.left() + g, box.top() + 2, RightEdge(box) - g, box.top() + 68));
}

QPoint CElectricOutEntity::ModuleJoint(int k, int joint) const
{
    const QRect box = ModuleBox(k);
    const int cx = (box.left() + RightEdge(box)) / 2;
    return QPoint(cx + kJointX[joint], BottomEdge(PictureArea(k)) + kJointDepth);
}

QPoint CElectricOutEntity::Junction() const
{
    return ModuleJoint(0, 0);
}

QPoint CElectricOutEntity::LinkJunction() const
{
    return ModuleJoint(0, 1);
}

void CElectricOutEntity::Draw(QPainter& painter, const DiagramRect&)
{
    CWiringPaint paint(painter, m_dZoom);
    const int modules = ModuleCount();
    for (int k = 0; k < modules; ++k)
        DrawModule(paint, k, k == 0 && m_bShowTitle);
    painter.setPen(QPen(kRed, 2));
    for (int k = 1; k < std::min(modules, kLinkedModules); ++k) {
        const QPoint from = ModuleJoint(k - 1, 1);
        const QPoint to = ModuleJoint(k, 1);
        paint.Polyline({from, from + QPoint(15, 15), to + QPoint(-15, 15), to});
    }
    painter.setPen(QPen(Qt::black, 0));
}

void CElectricOutEntity::DrawModule(CWiringPaint& paint, int k, bool title) const
{
    QPainter& painter = paint.Painter();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    const QRect box = ModuleBox(k);
    const QRect area = PictureArea(k);
    if (const QImage* picture = EntityPicture(ModulePicture(k)))
        paint.Picture(*picture, area);

    const int cx = (box.left() + RightEdge(box)) / 2;
    const int e = BottomEdge(area);
    for (const Terminal& t : kTerminals)
        paint.Box(cx + t.left, e + kTerminalTop, cx + t.right, e + kTerminalBottom);
    for (int joint = 0; joint < 2; ++joint) {
        const auto bottomCentre = [&](const Terminal& t) {
            return QPoint(cx + (t.left + t.right) / 2, e + kTerminalBottom);
        };
        const Terminal* group = kTerminals + 3 * joint;
        const QPoint at = ModuleJoint(k, joint);
        paint.Polyline({bottomCentre(group[0]), at, bottomCentre(group[1])});
        paint.Line(at, bottomCentre(group[2]));
    }

    if (title)
        paint.Text(
            Edges(area.left(), area.top() - 1 - kTextHeight, RightEdge(area), area.top() - 1),
            Qt::AlignCenter, GetTitle(), kTextHeight);
    for (const Terminal& t : kTerminals)
        paint.Text(Edges(cx + t.left, e + kTerminalTop, cx + t.right, e + kTerminalBottom),
                   Qt::AlignCenter, QString::fromLatin1(t.name), kTextHeight);
}
