#include "diagrams/wiring/ElectricInEntity.h"

#include "diagrams/framework/EntityPictures.h"
#include "diagrams/wiring/WiringPaint.h"

#include <QImage>
#include <QPainter>

namespace {

const QColor kRed(255, 0, 0);
constexpr int kTextHeight = 10;
constexpr int kPictureWidth = 80;

// The unit's rectangle and the two measures every part of the symbol is placed by.
struct Frame
{
    int l, t, r, b;
    int cx; // the middle
    int d;  // from each side to the 80-wide picture column
    explicit Frame(const QRect& rect)
        : l(rect.left()), t(rect.top()), r(rect.left() + rect.width()),
          b(rect.top() + rect.height()), cx((l + r) / 2), d((r - l - kPictureWidth) / 2)
    {}
};

struct Terminal
{
    const char* name;
    int left, right; // from the middle
};
constexpr Terminal kTerminals[] = {{"P", -24, -8}, {"Q", -8, 8}, {"E", 13, 28}};
constexpr int kTerminalTop = -22; // from the rectangle's top
constexpr int kTerminalBottom = -7;

} // namespace

CElectricInEntity::CElectricInEntity(const QString& title, const QString& picturePath)
    : CElectricEntity(kWidth, kHeight)
{
    SetTitle(title);
    SetFileName(picturePath);
    m_bRefreshable = 1;
}

QPoint CElectricInEntity::Junction() const
{
    const Frame f(CanvasRect());
    return QPoint(f.cx, f.t - 32);
}

QPoint CElectricInEntity::ControlPoint() const
{
    const Frame f(CanvasRect());
    return QPoint(f.r - f.d - 3, f.t + 20);
}

QRect CElectricInEntity::ControllerPictureBox() const
{
    const QPoint c = ControlPoint();
    return Edges(c.x() - 23, c.y() + 85, c.x() + 23, c.y() + 121);
}

void CElectricInEntity::SetController(const QString& model, int draw, const QString& picturePath)
{
    m_szControlModel = model;
    m_bDrawController = draw;
    m_szControlPicture = picturePath;
}

void CElectricInEntity::Draw(QPainter& painter, const DiagramRect&)
{
    CWiringPaint paint(painter, m_dZoom);
    const Frame f(CanvasRect());
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    const QRect pictureBox = Edges(f.l + f.d, f.t + 2, f.r - f.d, f.t + 38);
    if (const QImage* picture = EntityPicture(m_szFileName))
        paint.Picture(*picture, pictureBox);

    const QPoint junction = Junction();
    for (const Terminal& k : kTerminals)
        paint.Box(f.cx + k.left, f.t + kTerminalTop, f.cx + k.right, f.t + kTerminalBottom);
    const auto topCentre = [&](const Terminal& k) {
        return QPoint(f.cx + (k.left + k.right) / 2, f.t + kTerminalTop);
    };
    paint.Polyline({topCentre(kTerminals[0]), junction, topCentre(kTerminals[1])});
    paint.Line(junction, topCentre(kTerminals[2]));

    if (!m_szControlModel.isEmpty() && m_bDrawController)
        if (const QImage* picture = EntityPicture(m_szControlPicture))
            DrawController(paint, *picture);

    if (!m_bShowTitle)
        return;
    paint.Text(Edges(f.l + f.d, f.t + 40, f.r - f.d, f.t + 52), Qt::AlignCenter, GetTitle(),
               kTextHeight);
    for (const Terminal& k : kTerminals)
        paint.Text(Edges(f.cx + k.left, f.t + kTerminalTop, f.cx + k.right, f.t + kTerminalBottom),
                   Qt::AlignCenter, QString::fromLatin1(k.name), kTextHeight);
}

void CElectricInEntity::DrawController(CWiringPaint& paint, const QImage& picture) const
{
    const QPoint c = ControlPoint();
    const int x = c.x();
    const int y = c.y();
    const QRect box = ControllerPictureBox();
    paint.Picture(picture, box);

    QPainter& painter = paint.Painter();
    painter.setPen(QPen(kRed, 2));
    painter.setBrush(Qt::NoBrush);
    paint.Box(x - 8, y + 53, x + 8, y + 69);
    paint.Polyline(
        {QPoint(x, y + 54), QPoint(x - 7, y + 61), QPoint(x + 7, y + 61), QPoint(x, y + 54)});
    paint.Line(QPoint(x, y + 61), QPoint(x - 8, y + 69));
    paint.Line(QPoint(x, y + 61), QPoint(x + 8, y + 69));
    paint.Line(c, QPoint(x - 10, y));
    paint.Line(c, QPoint(x, y + 53));
    paint.Line(QPoint(x, y + 69), QPoint(x, box.top()));
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);

    const int textTop = box.top() + box.height() + 2;
    paint.Text(Edges(box.left() - 20, textTop, box.left() + box.width() + 20, textTop + 10),
               Qt::AlignCenter, m_szControlModel, kTextHeight);
}
